/*
 * Turns a client size and a figure description into whole-pixel circles, keeping the arithmetic in
 * one extended type until the final rounding. ComputeLayout comes first, and its rounded integers
 * feed both figure functions. Each of those places its central circle, then hands a distance and a
 * radius to PlaceRing, which adds the ring. Nothing is kept between calls, so equal inputs give
 * equal figures.
 */
#pragma once
// The figure geometry in the extended type X: the program uses its platform's
// Extended (Geometry.h); the tests compare the hardware and software types.
#include "Extended.h"
#include "Factors.h"
#include "Geometry.h"

namespace stimulus {

// The factor's exact value: a 64-bit mantissa fits either type.
template <class X> X ValueOf(const Factor& factor) {
    using std::ldexp;
    // The unqualified call lets std::ldexp serve long double, while argument-dependent lookup
    // finds the software type's own version.
    return ldexp(X(factor.Mantissa), factor.Exponent);
}

template <class X> struct GeometryOf {
    static Layout ComputeLayout(const FigureDescription& figure, std::int32_t clientWidth,
                                std::int32_t clientHeight) {
        const Factors<X>& f = FactorsOf<X>();
        const X width = clientWidth;
        Layout layout;
        layout.LeftCenterX = RoundHalfEven(width * f.LeftCentre / 4);
        layout.RightCenterX = RoundHalfEven(width * f.RightCentre / 4);
        layout.CenterY = clientHeight / 2;
        // Starts from the centre already rounded to a pixel, so LeftCenterX must be set first;
        // using the unrounded width instead could shift the radius by a pixel.
        layout.BaseRadius =
            RoundHalfEven(X(layout.LeftCenterX) * ValueOf<X>(figure.BaseRadiusFactor) / 2);
        layout.TextHeight = clientHeight / 30;
        // Integer division: a height of 800 gives 4, and anything below 200 gives 0, which the
        // canvas still draws one pixel wide.
        layout.PenWidth = clientHeight / 200;
        return layout;
    }

    static Figure ReferenceFigure(const FigureDescription& figure, const Layout& layout) {
        const X base = layout.BaseRadius;
        const std::int32_t centerX = CenterX(layout, figure.ReferenceSide == Side::Right);
        Figure placed;
        placed.Add(Circle{centerX, layout.CenterY, layout.BaseRadius});
        PlaceRing(placed, figure.ReferenceRingCount, centerX, layout.CenterY,
                  base * ValueOf<X>(figure.ReferenceRingDistance),
                  RoundHalfEven(base * ValueOf<X>(figure.ReferenceRingRadius)));
        return placed;
    }

    static Figure AdjustableFigure(const FigureDescription& figure, const Layout& layout,
                                   std::int32_t radiusOffset) {
        const X base = layout.BaseRadius;
        // The test is the mirror of the one in ReferenceFigure, so the two figures never share a
        // side.
        const std::int32_t centerX = CenterX(layout, figure.ReferenceSide == Side::Left);
        const std::int32_t centralRadius = layout.BaseRadius + radiusOffset;
        Figure placed;
        placed.Add(Circle{centerX, layout.CenterY, centralRadius});
        // The gap scales with the base radius, not the current one, so the ring moves exactly as
        // far as the central edge. With base 40 and a gap factor of 0.5, offset 0 gives a distance
        // of 60 and offset 5 gives 65.
        const X distance = X(centralRadius) + base * ValueOf<X>(figure.AdjustableRingGap);
        PlaceRing(placed, figure.AdjustableRingCount, centerX, layout.CenterY, distance,
                  RoundHalfEven(base * ValueOf<X>(figure.AdjustableRingRadius)));
        return placed;
    }

    // The default figure.
    static Layout ComputeLayout(std::int32_t clientWidth, std::int32_t clientHeight) {
        return ComputeLayout(DefaultFigure(), clientWidth, clientHeight);
    }
    static Figure RightFigure(const Layout& layout) {
        return ReferenceFigure(DefaultFigure(), layout);
    }
    static Figure LeftFigure(const Layout& layout, std::int32_t radiusOffset) {
        return AdjustableFigure(DefaultFigure(), layout, radiusOffset);
    }

  private:
    static std::int32_t CenterX(const Layout& layout, bool right) {
        return right ? layout.RightCenterX : layout.LeftCenterX;
    }

    // The count must not exceed kMostRingCircles, because Figure has room for just that many
    // besides the central circle.
    static void PlaceRing(Figure& figure, int count, std::int32_t centerX, std::int32_t centerY,
                          const X& distance, std::int32_t radius) {
        if (count == 0)
            return;
        const RingDirections<X>& d = RingDirectionsOf<X>(count);
        for (int k = 1; k <= count; ++k) {
            // The centre is added before rounding, so ties are settled on the final coordinate:
            // 101 + 2.5 is 103.5 and goes to 104, whereas rounding 2.5 first would give 103.
            const X x = d.Cos[k] * distance + centerX;
            const X y = d.Sin[k] * distance + centerY;
            figure.Add(Circle{RoundHalfEven(x), RoundHalfEven(y), radius});
        }
    }
};

} // namespace stimulus
