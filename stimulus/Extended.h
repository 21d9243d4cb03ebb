#pragma once
// The figures are defined by 80-bit extended arithmetic: a coordinate that
// lands near an exact half depends on the last bits of the product, so any
// other precision would draw other pixels. Where long double is that format
// (x86 with g++ or clang) it is used, as the fastest; elsewhere (arm64, where
// long double has a 113-bit mantissa, or 32-bit ARM, where it is a double) a
// software type with exactly that format stands in.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#if LDBL_MANT_DIG == 64
#define PTALVIK_HARDWARE_EXTENDED 1
#else
#define PTALVIK_HARDWARE_EXTENDED 0
#include "SoftExtended.h"
#endif

namespace stimulus {

#if PTALVIK_HARDWARE_EXTENDED
using Extended = long double;
#else
using Extended = SoftExtended;
#endif

// Round to nearest, an exact half to the even neighbour. Written out instead
// of relying on the FPU's current rounding mode; saturates at the int32 range.
template <class X> std::int32_t RoundHalfEven(const X& value) {
    using std::floor;
    using std::isnan;
    const X lowest = std::numeric_limits<std::int32_t>::min();
    const X highest = std::numeric_limits<std::int32_t>::max();
    if (isnan(value))
        return 0;
    if (value <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= highest)
        return std::numeric_limits<std::int32_t>::max();

    const X below = floor(value);
    const X fraction = value - below; // exact: value and below share the exponent range
    const X half = X(1) / 2;
    const auto whole = static_cast<std::int64_t>(below);
    if (fraction > half || (fraction == half && whole % 2 != 0))
        return static_cast<std::int32_t>(whole + 1);
    return static_cast<std::int32_t>(whole);
}

} // namespace stimulus
