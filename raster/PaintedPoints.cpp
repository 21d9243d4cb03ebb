#include "PaintedPoints.h"

void PaintedPoints::Clear() {
    for (Color& c : colors_)
        c.size_ = 0;
    count_ = 0;
    complete_ = true;
}
