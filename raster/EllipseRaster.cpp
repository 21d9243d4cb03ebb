#include "EllipseRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Wide = __int128;

// Largest m >= 0 with m * m <= value, for value >= 0.
std::int64_t IntegerSqrt(Wide value) {
    auto m = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(value)));
    while (m > 0 && Wide(m) * m > value)
        --m;
    while (Wide(m + 1) * (m + 1) <= value)
        ++m;
    return m;
}

std::int64_t FloorDiv2(std::int64_t v) {
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

} // namespace

EllipseRaster::EllipseRaster(const EllipseBox& box, int penWidth) {
    const std::int64_t pen = std::max(1, penWidth);
    centerX2_ = std::int64_t(box.X1) + box.X2;
    centerY2_ = std::int64_t(box.Y1) + box.Y2;
    const std::int64_t width = std::llabs(std::int64_t(box.X2) - box.X1);
    const std::int64_t height = std::llabs(std::int64_t(box.Y2) - box.Y1);
    outerX_ = width + pen;
    outerY_ = height + pen;
    innerX_ = width - pen;
    innerY_ = height - pen;
    // Rows whose center 2y + 1 lies within the outer vertical radius.
    top_ = ClampToInt(-FloorDiv2(-(centerY2_ - 1 - outerY_)));
    bottom_ = ClampToInt(FloorDiv2(centerY2_ - 1 + outerY_));
    circle_ = width == height && outerX_ < (std::int64_t(1) << 30);
    outerEdge_ = CircleEdge{outerX_, false};
    innerEdge_ = CircleEdge{innerX_, true};
}

// The largest dx = 2x + 1 - center (of a pixel center's parity) with
// (dx / rx)^2 + (dy / ry)^2 <= 1 (or < 1 when strict); -1 when there is none.
std::int64_t EllipseRaster::HalfWidth(std::int64_t rx, std::int64_t ry, std::int64_t dy,
                                      bool strict) const {
    if (rx <= 0 || ry <= 0)
        return -1;
    Wide limit; // dx^2 may not exceed this
    if (rx == ry) {
        limit = Wide(rx) * rx - Wide(dy) * dy - (strict ? 1 : 0);
    } else {
        const long double ratio =
            1.0L - (static_cast<long double>(dy) * dy) / (static_cast<long double>(ry) * ry);
        long double bound = static_cast<long double>(rx) * rx * ratio;
        if (strict)
            bound = std::nextafter(bound, -1.0L);
        limit = bound < 0 ? Wide(-1) : static_cast<Wide>(std::floor(bound));
    }
    if (limit < 0)
        return -1;
    std::int64_t m = IntegerSqrt(limit);
    // dx has the parity of 1 - center: pixel centers sit on odd half-pixels.
    const std::int64_t parity = (1 - centerX2_) & 1;
    if ((m & 1) != parity)
        --m;
    return m;
}

Span EllipseRaster::Solve(std::int64_t rx, std::int64_t ry, std::int64_t dy, bool strict) const {
    return FromHalfWidth(HalfWidth(rx, ry, dy, strict));
}
