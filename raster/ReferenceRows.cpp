#include "ReferenceRows.h"

void ReferenceRows::StartRow(int y) {
    y_ = y;
    if (y < area_.top() || y > area_.bottom()) {
        // Ground throughout: no column is in the area.
        areaLeft_ = detailLeft_ = INT_MAX;
        areaRight_ = detailRight_ = INT_MIN;
        return;
    }
    line_ = reinterpret_cast<const QRgb*>(bits_ + (y - area_.top()) * stride_) - area_.left();
    // Outside its detail a uniform row's color is known: no need to read it.
    const UniformRow uniform =
        uniform_ ? (*uniform_)[y - area_.top()] : UniformRow{0, INT_MIN, INT_MAX};
    areaLeft_ = area_.left();
    areaRight_ = area_.right();
    color_ = uniform.Color;
    detailLeft_ = std::max(areaLeft_, uniform.Left);
    detailRight_ = std::min(areaRight_, uniform.Right);
}
