#pragma once
// Where the two figures stand for a given client size and figure
// description: plain integers in client pixels, origin top-left, y downward.
#include "FigureDescription.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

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

// A figure's circles in drawing order: the central one, then the ring, for
// six circles from straight below the centre round through below-right.
// Held in place: a figure is placed twice on every key press.
class Figure {
  public:
    Figure() = default;
    Figure(std::initializer_list<Circle> circles);

    void Add(const Circle& circle) { circles_[size_++] = circle; }
    std::size_t size() const { return size_; }
    const Circle& operator[](std::size_t i) const { return circles_[i]; }
    const Circle* begin() const { return circles_.data(); }
    const Circle* end() const { return circles_.data() + size_; }
    friend bool operator==(const Figure& a, const Figure& b);

  private:
    std::array<Circle, 1 + kMostRingCircles> circles_{};
    std::size_t size_ = 0;
};

Layout ComputeLayout(const FigureDescription& figure, std::int32_t clientWidth,
                     std::int32_t clientHeight);

// The fixed reference figure: central radius BaseRadius, on its side.
Figure ReferenceFigure(const FigureDescription& figure, const Layout& layout);

// The adjustable figure: central radius BaseRadius + radiusOffset, its ring
// circles keeping their gap to its edge, on the other side.
Figure AdjustableFigure(const FigureDescription& figure, const Layout& layout,
                        std::int32_t radiusOffset);

// The same for the default figure, whose reference stands on the right.
Layout ComputeLayout(std::int32_t clientWidth, std::int32_t clientHeight);
Figure RightFigure(const Layout& layout);
Figure LeftFigure(const Layout& layout, std::int32_t radiusOffset);

// Smallest offset that keeps the adjustable central radius at one pixel or more.
std::int32_t LowestRadiusOffset(const Layout& layout);

// The offset a trial starts at when the last one ended at `radiusOffset`:
// raised to LowestRadiusOffset if the screen has become smaller since.
std::int32_t StartingRadiusOffset(const Layout& layout, std::int32_t radiusOffset);

} // namespace stimulus
