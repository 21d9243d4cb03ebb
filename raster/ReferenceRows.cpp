#include "ReferenceRows.h"

void ReferenceRows::StartRow(int y) {
    y_ = y;
    if (y < area_.top() || y > area_.bottom()) {
        // Ground throughout: no column is in the area.
        areaLeft_ = detailLeft_ = INT_MAX;
        areaRight_ = detailRight_ = INT_MIN;
        return;
    }
    areaLeft_ = area_.left();
    areaRight_ = area_.right();
    if (!held_) {
        // Every pixel is read.
        color_ = 0;
        detailLeft_ = areaLeft_;
        detailRight_ = areaRight_;
        detail_ = reinterpret_cast<const QRgb*>(bits_ + (y - area_.top()) * stride_);
        return;
    }
    // Outside its detail a uniform row's color is known: no need to read it.
    const UniformRow& row = held_->Rows[std::size_t(y - area_.top())];
    color_ = row.Color;
    detailLeft_ = std::max(areaLeft_, row.Left);
    detailRight_ = std::min(areaRight_, row.Right);
    detail_ = held_->Detail.data() + row.DetailAt + (detailLeft_ - row.Left);
}
