#include "ClassPlot.h"

#include "translations/Translate.h"

#include "ClassChart.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace report {

bool PlotDrawn() {
    return true;
}

namespace {

// Wide enough that thirty participants' labels stand apart.
QSize PlotSize(std::size_t columns) {
    return QSize(std::max(640, 120 + 36 * static_cast<int>(columns)), 480);
}

void Draw(QGraphicsScene& scene, QPaintDevice& device, QSize size) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
}

QByteArray Png(QGraphicsScene& scene, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    Draw(scene, image, size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray Svg(QGraphicsScene& scene, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // The PNG's resolution, so that the text is the same size in both and a
    // reader shows the SVG at the PNG's size.
    generator.setResolution(96);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QString::fromStdString(
        text::translate("ptalvik-report", "Matched left diameter per participant")));
    Draw(scene, generator, size);
    return bytes;
}

// A page the plot's size, at the PNG's resolution, so that it prints at the
// size the PNG shows at.
QByteArray Pdf(QGraphicsScene& scene, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point, QString(),
                                     QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QString::fromStdString(
            text::translate("ptalvik-report", "Matched left diameter per participant")));
        Draw(scene, writer, size);
    }
    return bytes;
}

} // namespace

QByteArray PlotClass(const std::vector<Group>& groups, const ClassSummary& summary,
                     PlotFormat format) {
    const QSize size = PlotSize(groups.size());
    QGraphicsScene scene;
    QChart* chart = BuildClassChart(groups, summary);
    scene.addItem(chart); // the scene owns it now
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart->setBackgroundRoundness(0);
    switch (format) {
    case PlotFormat::Svg:
        return Svg(scene, size);
    case PlotFormat::Pdf:
        return Pdf(scene, size);
    case PlotFormat::Png:
        break;
    }
    return Png(scene, size);
}

} // namespace report
