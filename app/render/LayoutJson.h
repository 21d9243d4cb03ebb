#pragma once
// The numbers behind a rendered scene, for a methods section.
#include "stimulus/Geometry.h"

#include <QSize>
#include <QString>

#include <cstdint>

// One JSON object: the layout, the offset in force, the text height and pen
// width, and the circles of the figure on the right and of the one on the
// left, each in drawing order.
QString LayoutJson(const stimulus::FigureDescription& figure, const stimulus::Layout& layout,
                   std::int32_t radiusOffset);

// The same for a client area and a requested offset, with the one-pixel
// floor applied as the window applies it.
QString LayoutJson(const stimulus::FigureDescription& figure, QSize client,
                   std::int32_t requestedOffset);
