#pragma once
// The class's chart, laid out in a scene of the plot's size, painted onto a
// file's device: shared by the writers of each format.
#include <QGraphicsScene>
#include <QPaintDevice>
#include <QSize>

namespace report {

void DrawScene(QGraphicsScene& scene, QPaintDevice& device, QSize size);

} // namespace report
