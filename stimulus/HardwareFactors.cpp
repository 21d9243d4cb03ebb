#include "Extended.h"
#include "Factors.h"

#include <cmath>

#if PTALVIK_HARDWARE_EXTENDED
namespace stimulus {
namespace {

using Directions = std::array<RingDirections<long double>, kMostRingCircles + 1>;

// Exact: a 64-bit mantissa fits, and scaling by a power of two rounds nothing.
long double FromBits(const ExactBits& bits) {
    const long double value = std::ldexp(static_cast<long double>(bits.Mantissa), bits.Exponent);
    return bits.Negative ? -value : value;
}

} // namespace

template <> const Factors<long double>& FactorsOf<long double>() {
    static const Factors<long double> factors{0.9L, 2.6L};
    return factors;
}

// Converted once: a figure is placed on every key press.
template <> const RingDirections<long double>& RingDirectionsOf<long double>(int n) {
    static const Directions directions = DirectionsFromBits<long double>(FromBits);
    return directions[n];
}

} // namespace stimulus
#endif
