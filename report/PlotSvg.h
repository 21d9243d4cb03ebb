#pragma once
// The plot as SVG: drawn where Qt has SVG (PlotSvg.cpp), and not written by
// a build whose Qt lacks it (NoSvg.cpp).
#include <QByteArray>
#include <QGraphicsScene>
#include <QSize>

namespace report {

bool SvgDrawn();

// `scene` as an SVG file of `size` pixels.
QByteArray SvgPlot(QGraphicsScene& scene, QSize size);

} // namespace report
