/*
 * Supplies the layout factors and ring directions in the software extended type, built from
 * integer mantissas and exponents. Each table is converted on first use and then shared by
 * reference.
 */
#include "Factors.h"
#include "SoftExtended.h"

namespace stimulus {

SoftExtended ExactSoftExtended(std::uint64_t mantissa, int exponent, bool negative) {
    const SoftExtended value = ldexp(SoftExtended(mantissa), exponent);
    return negative ? -value : value;
}

namespace {

SoftExtended E(std::uint64_t mantissa, int exponent, bool negative = false) {
    return ExactSoftExtended(mantissa, exponent, negative);
}

using Directions = std::array<RingDirections<SoftExtended>, kMostRingCircles + 1>;

SoftExtended FromBits(const ExactBits& bits) {
    return E(bits.Mantissa, bits.Exponent, bits.Negative);
}

} // namespace

// The nearest extended values of 0.9 and 2.6.
template <> const Factors<SoftExtended>& FactorsOf<SoftExtended>() {
    // In hexadecimal 0.9 is 0.E666 and so on without end; the first digit dropped is 6, below
    // half, so the nearest mantissa ends in 6, not 7.
    static const Factors<SoftExtended> factors{E(0xe666666666666666, -64),
                                               E(0xa666666666666666, -62)};
    return factors;
}

template <> const RingDirections<SoftExtended>& RingDirectionsOf<SoftExtended>(int n) {
    static const Directions directions = DirectionsFromBits<SoftExtended>(FromBits);
    return directions[n];
}

} // namespace stimulus
