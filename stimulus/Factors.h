#pragma once
// The fixed fractional factors of the layout and the directions of the ring
// circles, each the nearest value of the extended type X.
#include "FigureDescription.h"
#include "RingDirectionBits.h"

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
// the compiler's literals), and for SoftExtended (exact constants); the
// directions of both come from the one table of exact bits.
template <class X> const Factors<X>& FactorsOf();
// For n from 1 to kMostRingCircles.
template <class X> const RingDirections<X>& RingDirectionsOf(int n);

// Every ring's directions in type X, each converted exactly from its bits.
template <class X, class FromBits>
std::array<RingDirections<X>, kMostRingCircles + 1> DirectionsFromBits(FromBits fromBits) {
    std::array<RingDirections<X>, kMostRingCircles + 1> all{};
    for (int n = 1; n <= kMostRingCircles; ++n) {
        const ExactRing& exact = ExactRingDirections(n);
        for (int k = 1; k <= n; ++k) {
            all[n].Cos[k] = fromBits(exact.Cos[k]);
            all[n].Sin[k] = fromBits(exact.Sin[k]);
        }
    }
    return all;
}

} // namespace stimulus
