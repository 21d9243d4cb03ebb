// The plot built with a Qt that has Charts but no SVG (the Windows build's
// Qt where Debian served no source of Qt SVG): PNG and PDF only.
#include "PlotSvg.h"

#include <stdexcept>

namespace report {

bool SvgDrawn() {
    return false;
}

QByteArray SvgPlot(QGraphicsScene&, QSize) {
    throw std::logic_error("ptalvik-report: no SVG in this build; it should have been refused");
}

} // namespace report
