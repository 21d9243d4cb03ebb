#pragma once
// The fractional factors of the figures and the directions of the ring
// circles, each the nearest value of the extended type X.
#include <array>

namespace stimulus {

template <class X> struct Factors {
    X LeftCentre;        // 0.9: the left centre at 0.9 / 4 of the width
    X RightCentre;       // 2.6: the right one at 2.6 / 4
    X Half;              // 0.5: the base radius is the left centre * 0.5 / 2
    X LargeRingDistance; // 2.7 base radii from the right centre
    X LargeRingRadius;   // 1.3 base radii
    X SmallRingGap;      // 0.4 base radii beyond the left central radius
    X SmallRingRadius;   // 0.2 base radii
    // Of the ring angles (2k + 1) * pi / 6, by k = 1..6 (index 0 unused):
    // the correctly rounded values of the extended angles.
    std::array<X, 7> Cos, Sin;
};

// Defined for long double where it is the extended format (the factors are
// the compiler's literals, the directions the maths library's), and for
// SoftExtended (exact constants).
template <class X> const Factors<X>& FactorsOf();

} // namespace stimulus
