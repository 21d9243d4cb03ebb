#include "EllipseRows.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Shapes kept: a figure's few sizes, and those it had a few presses ago.
constexpr std::size_t kShapesKept = 16;

// Within these, a shape's spans moved by the box's corner are the box's own
// spans, with no clamping anywhere; beyond them the rows are solved in place.
constexpr std::int64_t kFarthestCorner = std::int64_t(1) << 28;
constexpr std::int64_t kLargestShape = std::int64_t(1) << 16;

// Rows first..last of `raster`, solved one after another.
std::shared_ptr<std::vector<RowSpans>> SolvedRows(EllipseRaster& raster, int first, int last) {
    auto rows = std::make_shared<std::vector<RowSpans>>();
    rows->reserve(std::size_t(std::max(0, last - first + 1)));
    for (int y = first; y <= last; ++y)
        rows->push_back(raster.Row(y));
    return rows;
}

} // namespace

PlacedRows EllipseRowCache::Place(const EllipseBox& box, int penWidth, int height) {
    const std::int64_t left = std::min(box.X1, box.X2), top = std::min(box.Y1, box.Y2);
    const std::int64_t width = std::llabs(std::int64_t(box.X2) - box.X1);
    const std::int64_t tall = std::llabs(std::int64_t(box.Y2) - box.Y1);
    const int pen = std::max(1, penWidth); // a thinner pen draws as one pixel
    if (std::llabs(left) <= kFarthestCorner && std::llabs(top) <= kFarthestCorner &&
        width <= kLargestShape && tall <= kLargestShape && pen <= kLargestShape) {
        const Shape& shape = ShapeOf(int(width), int(tall), pen);
        const std::int64_t shapeTop = top + shape.Top;
        const std::int64_t first = std::max<std::int64_t>(shapeTop, 0);
        const std::int64_t last =
            std::min<std::int64_t>(shapeTop + std::int64_t(shape.Rows->size()) - 1, height - 1);
        if (first > last)
            return {};
        return PlacedRows(shape.Rows, int(first - shapeTop), int(first), int(last), int(left));
    }
    EllipseRaster raster(box, penWidth);
    const int first = std::max(raster.Top(), 0), last = std::min(raster.Bottom(), height - 1);
    if (first > last)
        return {};
    return PlacedRows(SolvedRows(raster, first, last), 0, first, last, 0);
}

const EllipseRowCache::Shape& EllipseRowCache::ShapeOf(int width, int height, int pen) {
    auto kept = std::find_if(shapes_.begin(), shapes_.end(), [&](const Shape& s) {
        return s.Width == width && s.Height == height && s.Pen == pen;
    });
    if (kept != shapes_.end()) {
        std::rotate(shapes_.begin(), kept, kept + 1);
        return shapes_.front();
    }
    EllipseRaster raster(EllipseBox{0, 0, width, height}, pen);
    auto rows = SolvedRows(raster, raster.Top(), raster.Bottom());
    if (shapes_.size() == kShapesKept)
        shapes_.pop_back();
    shapes_.insert(shapes_.begin(), Shape{width, height, pen, raster.Top(), std::move(rows)});
    return shapes_.front();
}
