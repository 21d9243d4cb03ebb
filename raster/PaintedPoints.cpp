#include "PaintedPoints.h"

#include <cstdint>

void PaintedPoints::Clear(QSize size) {
    for (Color& c : colors_)
        c.size_ = 0;
    count_ = 0;
    // Each point's coordinates take 16 bits.
    complete_ = size.width() <= INT16_MAX + 1 && size.height() <= INT16_MAX + 1;
}
