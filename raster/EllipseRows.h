#pragma once
// The rows of ellipses as a replacement reads them. An ellipse moved by whole
// pixels covers the same spans, moved; so each shape's spans are worked out
// once and kept, and a figure whose circles move or come back reads its rows
// instead of solving them again.
#include "EllipseRaster.h"

#include <memory>
#include <vector>

// An ellipse's spans on the rows of an image it touches.
class PlacedRows {
  public:
    PlacedRows() = default; // covers nothing
    // Rows top..bottom are rows[first] on, moved dx columns.
    PlacedRows(std::shared_ptr<const std::vector<RowSpans>> rows, int first, int top, int bottom,
               int dx)
        : rows_(std::move(rows)), first_(rows_->data() + first), top_(top), bottom_(bottom),
          dx_(dx) {}

    int Top() const { return top_; }
    int Bottom() const { return bottom_; } // below Top when no row is touched
    RowSpans At(int y) const {
        if (y < top_ || y > bottom_)
            return {};
        RowSpans row = first_[y - top_];
        // Empty spans stay as they are kept, so that equal rows compare equal.
        const int outer = row.Outer.Empty() ? 0 : dx_, inner = row.Inner.Empty() ? 0 : dx_;
        row.Outer.Left += outer;
        row.Outer.Right += outer;
        row.Inner.Left += inner;
        row.Inner.Right += inner;
        return row;
    }

    // Row y (Top..Bottom) as kept, before the move by Dx; the rows after it
    // follow it in memory.
    const RowSpans* Kept(int y) const { return first_ + (y - top_); }
    int Dx() const { return dx_; }

  private:
    std::shared_ptr<const std::vector<RowSpans>> rows_;
    const RowSpans* first_ = nullptr; // row top_
    int top_ = 0, bottom_ = -1;
    int dx_ = 0;
};

class EllipseRowCache {
  public:
    // The rows 0..height - 1 that `box` drawn with `penWidth` touches.
    PlacedRows Place(const EllipseBox& box, int penWidth, int height);

  private:
    struct Shape {
        int Width, Height, Pen;
        int Top; // first row, from the top edge of the box
        std::shared_ptr<const std::vector<RowSpans>> Rows;
    };
    const Shape& ShapeOf(int width, int height, int pen);

    std::vector<Shape> shapes_; // most recently used first
};
