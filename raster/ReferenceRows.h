#pragma once
// The reference of a replacement read row by row: what shows where no
// ellipse of the new group does. Most rows are one color on either side of
// their detail, known without reading a pixel.
#include "Color.h"
#include "EllipseReplacement.h"
#include "PaintedPoints.h"

#include <algorithm>
#include <climits>

class ReferenceRows {
  public:
    explicit ReferenceRows(const ReferenceView& reference)
        : ground_(ToQColor(reference.Ground).rgb()), bits_(reference.Pixels.constBits()),
          stride_(reference.Pixels.bytesPerLine()), area_(reference.Area),
          held_(reference.Held.get()) {}

    QRgb At(int x, int y) {
        if (y != y_) [[unlikely]]
            StartRow(y);
        if (x < areaLeft_ || x > areaRight_)
            return ground_;
        return x < detailLeft_ || x > detailRight_ ? color_ : detail_[x - detailLeft_];
    }

    // Columns from..to of row y into `out`, run by run, each run of one
    // color told to `painted`.
    void Copy(int y, int from, int to, QRgb* out, PaintedPoints& painted) {
        if (y != y_) [[unlikely]]
            StartRow(y);
        // Most runs lie in the uniform ground on either side of the detail.
        if (from >= areaLeft_ && to <= areaRight_ && (to < detailLeft_ || from > detailRight_)) {
            Fill(out, y, from, to, color_, painted);
            return;
        }
        int x = Fill(out, y, from, std::min(to, areaLeft_ - 1), ground_, painted);
        x = Fill(out, y, x, std::min(to, detailLeft_ - 1), color_, painted);
        if (const int end = std::min(to, detailRight_); x <= end) {
            std::copy(detail_ + (x - detailLeft_), detail_ + (end - detailLeft_) + 1, out + x);
            painted.Spoil(); // the detail's colors are its pixels'
            x = end + 1;
        }
        x = Fill(out, y, x, std::min(to, areaRight_), color_, painted);
        Fill(out, y, x, to, ground_, painted);
    }

  private:
    // Columns x..end, if any, in one color; returns the column after them.
    static int Fill(QRgb* out, int y, int x, int end, QRgb color, PaintedPoints& painted) {
        if (x > end)
            return x;
        std::fill(out + x, out + end + 1, color);
        painted.Add(y, x, end, color);
        return end + 1;
    }

    void StartRow(int y);

    const QRgb ground_;
    const uchar* const bits_;
    const qsizetype stride_;
    const QRect area_;
    const HeldRows* held_;
    int y_ = INT_MIN;
    // Row y_: the area's columns, those of its detail (read from detail_,
    // which holds column detailLeft_ first), and the color of the rest of
    // the area.
    int areaLeft_ = INT_MAX, areaRight_ = INT_MIN;
    int detailLeft_ = INT_MAX, detailRight_ = INT_MIN;
    QRgb color_ = 0;
    const QRgb* detail_ = nullptr;
};
