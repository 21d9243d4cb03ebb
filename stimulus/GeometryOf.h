#pragma once
// The figure geometry in the extended type X: the program uses its platform's
// Extended (Geometry.h); the tests compare the hardware and software types.
#include "Extended.h"
#include "Factors.h"
#include "Geometry.h"

namespace stimulus {

template <class X> struct GeometryOf {
    static Layout ComputeLayout(std::int32_t clientWidth, std::int32_t clientHeight) {
        const Factors<X>& f = FactorsOf<X>();
        const X width = clientWidth;
        Layout layout;
        layout.LeftCenterX = RoundHalfEven(width * f.LeftCentre / 4);
        layout.RightCenterX = RoundHalfEven(width * f.RightCentre / 4);
        layout.CenterY = clientHeight / 2;
        layout.BaseRadius = RoundHalfEven(X(layout.LeftCenterX) * f.Half / 2);
        layout.TextHeight = clientHeight / 30;
        layout.PenWidth = clientHeight / 200;
        return layout;
    }

    static Figure RightFigure(const Layout& layout) {
        const Factors<X>& f = FactorsOf<X>();
        const X base = layout.BaseRadius;
        Figure figure;
        figure[0] = Circle{layout.RightCenterX, layout.CenterY, layout.BaseRadius};
        PlaceRing(figure, layout.RightCenterX, layout.CenterY, base * f.LargeRingDistance,
                  RoundHalfEven(base * f.LargeRingRadius));
        return figure;
    }

    static Figure LeftFigure(const Layout& layout, std::int32_t radiusOffset) {
        const Factors<X>& f = FactorsOf<X>();
        const X base = layout.BaseRadius;
        const std::int32_t centralRadius = layout.BaseRadius + radiusOffset;
        Figure figure;
        figure[0] = Circle{layout.LeftCenterX, layout.CenterY, centralRadius};
        const X distance = X(centralRadius) + base * f.SmallRingGap;
        PlaceRing(figure, layout.LeftCenterX, layout.CenterY, distance,
                  RoundHalfEven(base * f.SmallRingRadius));
        return figure;
    }

  private:
    static void PlaceRing(Figure& figure, std::int32_t centerX, std::int32_t centerY,
                          const X& distance, std::int32_t radius) {
        const Factors<X>& f = FactorsOf<X>();
        for (int k = 1; k <= 6; ++k) {
            const X x = f.Cos[k] * distance + centerX;
            const X y = f.Sin[k] * distance + centerY;
            figure[k] = Circle{RoundHalfEven(x), RoundHalfEven(y), radius};
        }
    }
};

} // namespace stimulus
