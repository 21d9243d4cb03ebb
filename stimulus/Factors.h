#pragma once
// The fixed fractional factors of the layout and the directions of the ring
// circles, each the nearest value of the extended type X.
#include "FigureDescription.h"

#include <array>

namespace stimulus {

template <class X> struct Factors {
    X LeftCentre;  // 0.9: the left centre at 0.9 / 4 of the width
    X RightCentre; // 2.6: the right one at 2.6 / 4
};

// Of the angles (2k + 1) * pi / n of a ring of n circles, by k = 1..n (index
// 0 unused): the correctly rounded values of the extended angles.
template <class X> struct RingDirections { std::array<X, kMostRingCircles + 1> Cos, Sin; };

// Defined for long double where it is the extended format (the factors are
// the compiler's literals, the directions the maths library's), and for
// SoftExtended (exact constants).
template <class X> const Factors<X>& FactorsOf();
// For n from 1 to kMostRingCircles.
template <class X> const RingDirections<X>& RingDirectionsOf(int n);

} // namespace stimulus
