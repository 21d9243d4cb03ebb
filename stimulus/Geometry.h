#pragma once
// Where the two figures stand for a given client size: plain integers in
// client pixels, origin top-left, y downward.
#include <array>
#include <cstdint>

namespace stimulus {

struct Circle {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t R = 0;
    friend bool operator==(const Circle&, const Circle&) = default;
};

struct Layout {
    std::int32_t LeftCenterX = 0;
    std::int32_t RightCenterX = 0;
    std::int32_t CenterY = 0;
    std::int32_t BaseRadius = 0;
    std::int32_t TextHeight = 0;
    std::int32_t PenWidth = 0;
    friend bool operator==(const Layout&, const Layout&) = default;
};

// A figure's seven circles in drawing order: the central one, then the ring
// from straight below the centre round through below-right.
using Figure = std::array<Circle, 7>;

Layout ComputeLayout(std::int32_t clientWidth, std::int32_t clientHeight);

// The fixed reference figure: central radius BaseRadius, six large circles.
Figure RightFigure(const Layout& layout);

// The adjustable figure: central radius BaseRadius + radiusOffset, six small
// circles that keep their gap to its edge.
Figure LeftFigure(const Layout& layout, std::int32_t radiusOffset);

// Smallest offset that keeps the left central radius at one pixel or more.
std::int32_t LowestRadiusOffset(const Layout& layout);

// The offset a trial starts at when the last one ended at `radiusOffset`:
// raised to LowestRadiusOffset if the screen has become smaller since.
std::int32_t StartingRadiusOffset(const Layout& layout, std::int32_t radiusOffset);

} // namespace stimulus
