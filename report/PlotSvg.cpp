#include "PlotSvg.h"

#include "translations/Translate.h"

#include "PlotScene.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace report {

bool SvgDrawn() {
    return true;
}

QByteArray SvgPlot(QGraphicsScene& scene, QSize size) {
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
    DrawScene(scene, generator, size);
    return bytes;
}

} // namespace report
