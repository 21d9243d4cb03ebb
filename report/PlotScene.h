#pragma once
// The class's chart, laid out in a scene of the plot's size, painted onto a
// file's device: shared by the writers of each format.
#include "ClassPlot.h"

#include <QGraphicsScene>
#include <QPaintDevice>
#include <QSize>

namespace report {

void DrawScene(QGraphicsScene& scene, QPaintDevice& device, QSize size);

// `scene`, `size` pixels from its origin, as a file of `format`.
QByteArray SceneFile(QGraphicsScene& scene, QSize size, PlotFormat format);

} // namespace report
