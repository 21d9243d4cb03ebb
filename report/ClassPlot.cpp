/*
 * Draws the class's chart into a scene and turns the scene into the bytes of an image or document.
 * PlotClass sizes the plot by the number of groups, lays the chart out and hands the scene to
 * SceneFile, which picks the writer for the format. The PNG and PDF writers both paint through
 * DrawScene and differ only in the device they give it.
 */
#include "ClassPlot.h"

#include "translations/Translate.h"

#include "ClassChart.h"
#include "PlotScene.h"
#include "PlotSvg.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {

bool PlotDrawn() {
    return true;
}

std::vector<PlotFormat> PlotFormats() {
    std::vector<PlotFormat> formats = {PlotFormat::Png, PlotFormat::Pdf};
    if (SvgDrawn())
        formats.push_back(PlotFormat::Svg);
    return formats;
}

void DrawScene(QGraphicsScene& scene, QPaintDevice& device, QSize size) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source and target are the same rectangle, so the scene is painted without scaling.
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
}

namespace {

// Wide enough that thirty participants' labels stand apart.
QSize PlotSize(std::size_t columns) {
    // 36 pixels a column and 120 beside them, but at least 640: 14 columns come to 624 and so get
    // 640, 15 get 660 and 30 get 1200.
    return QSize(std::max(640, 120 + 36 * static_cast<int>(columns)), 480);
}

QByteArray Png(QGraphicsScene& scene, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which would show wherever the scene paints nothing.
    image.fill(Qt::white);
    DrawScene(scene, image, size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Lines, dots and text as vectors on one page the chart's size, drawn in
// the PNG's pixels (96 to the inch), so that both show the same plot.
QByteArray Pdf(QGraphicsScene& scene, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only within this block, so it is gone before the bytes it writes into
        // are returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        // Points are 72 to the inch, so 640 by 480 pixels become 480 by 360 points. ExactMatch
        // keeps Qt from taking a standard paper size close to that.
        const QPageSize page(QSizeF(size) * 72.0 / 96.0, QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QString::fromStdString(
            text::translate("ptalvik-report", "Matched left diameter per participant")));
        writer.setCreator(QStringLiteral("ptalvik-report"));
        DrawScene(scene, writer, size);
    }
    return bytes;
}

} // namespace

QSize ClassPlotSize(std::size_t groups) {
    return PlotSize(groups);
}

QByteArray PlotClass(const std::vector<Group>& groups, const ClassSummary& summary,
                     PlotFormat format) {
    const QSize size = PlotSize(groups.size());
    QGraphicsScene scene;
    QChart* chart = BuildClassChart(groups, summary);
    scene.addItem(chart); // the scene owns it now
    // No view or layout sizes the chart here, so it is given the whole area that gets painted.
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart->setBackgroundRoundness(0);
    return SceneFile(scene, size, format);
}

QByteArray SceneFile(QGraphicsScene& scene, QSize size, PlotFormat format) {
    switch (format) {
    case PlotFormat::Pdf:
        return Pdf(scene, size);
    case PlotFormat::Svg:
        return SvgPlot(scene, size);
    case PlotFormat::Png:
        break;
    }
    return Png(scene, size);
}

} // namespace report
