#include "Geometry.h"

#include "Extended.h"

#include <algorithm>
#include <cmath>

namespace stimulus {
namespace {

// The six ring directions at (2k + 1) * pi / 6: the integer times pi first,
// then the division, each step in extended precision.
Extended RingAngle(int k) {
    return static_cast<Extended>(2 * k + 1) * Pi / 6;
}

// Their cosines and sines, worked out once: a figure is placed on every key
// press, and extended-precision sines cost more than the rest of the placing.
struct RingDirections {
    std::array<Extended, 7> Cos, Sin; // by k, 1..6
};
const RingDirections& Directions() {
    static const RingDirections directions = [] {
        RingDirections d{};
        for (int k = 1; k <= 6; ++k) {
            d.Cos[k] = std::cos(RingAngle(k));
            d.Sin[k] = std::sin(RingAngle(k));
        }
        return d;
    }();
    return directions;
}

void PlaceRing(Figure& figure, std::int32_t centerX, std::int32_t centerY, Extended distance,
               std::int32_t radius) {
    const RingDirections& directions = Directions();
    for (int k = 1; k <= 6; ++k) {
        const Extended x = directions.Cos[k] * distance + centerX;
        const Extended y = directions.Sin[k] * distance + centerY;
        figure[k] = Circle{RoundHalfEven(x), RoundHalfEven(y), radius};
    }
}

} // namespace

Layout ComputeLayout(std::int32_t clientWidth, std::int32_t clientHeight) {
    const Extended width = clientWidth;
    Layout layout;
    layout.LeftCenterX = RoundHalfEven(width * 0.9L / 4);
    layout.RightCenterX = RoundHalfEven(width * 2.6L / 4);
    layout.CenterY = clientHeight / 2;
    layout.BaseRadius = RoundHalfEven(static_cast<Extended>(layout.LeftCenterX) * 0.5L / 2);
    layout.TextHeight = clientHeight / 30;
    layout.PenWidth = clientHeight / 200;
    return layout;
}

Figure RightFigure(const Layout& layout) {
    const Extended base = layout.BaseRadius;
    Figure figure;
    figure[0] = Circle{layout.RightCenterX, layout.CenterY, layout.BaseRadius};
    PlaceRing(figure, layout.RightCenterX, layout.CenterY, base * 2.7L, RoundHalfEven(base * 1.3L));
    return figure;
}

Figure LeftFigure(const Layout& layout, std::int32_t radiusOffset) {
    const Extended base = layout.BaseRadius;
    const std::int32_t centralRadius = layout.BaseRadius + radiusOffset;
    Figure figure;
    figure[0] = Circle{layout.LeftCenterX, layout.CenterY, centralRadius};
    const Extended distance = static_cast<Extended>(centralRadius) + base * 0.4L;
    PlaceRing(figure, layout.LeftCenterX, layout.CenterY, distance, RoundHalfEven(base * 0.2L));
    return figure;
}

std::int32_t LowestRadiusOffset(const Layout& layout) {
    return 1 - layout.BaseRadius;
}

std::int32_t StartingRadiusOffset(const Layout& layout, std::int32_t radiusOffset) {
    return std::max(radiusOffset, LowestRadiusOffset(layout));
}

} // namespace stimulus
