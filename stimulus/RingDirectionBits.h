#pragma once
// The cosines and sines of the ring angles (2k + 1) * pi / n, written as
// exact mantissas and exponents: the correctly rounded extended values, the
// same for every extended type and every maths library (x87 fcos, which
// some C libraries use for cosl, is a few bits off near the axes).
#include "FigureDescription.h"

#include <array>
#include <cstdint>

namespace stimulus {

// The value -1^Negative * Mantissa * 2^Exponent.
struct ExactBits {
    std::uint64_t Mantissa = 0;
    int Exponent = 0;
    bool Negative = false;
};

// Of a ring of n circles, by k = 1..n (index 0 unused).
struct ExactRing {
    std::array<ExactBits, kMostRingCircles + 1> Cos, Sin;
};

// For n from 1 to kMostRingCircles.
const ExactRing& ExactRingDirections(int n);

} // namespace stimulus
