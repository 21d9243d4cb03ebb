#pragma once
// The figures are defined by 80-bit extended arithmetic: a coordinate that
// lands near an exact half depends on the last bits of the product, so any
// other precision would draw other pixels.
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "PTalvik needs long double to be the 80-bit extended format (64-bit mantissa, "
              "x86 with g++ or clang): with another format the figures come out at other pixels");

namespace stimulus {

using Extended = long double;

inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;

// Round to nearest, an exact half to the even neighbour. Written out instead
// of relying on the FPU's current rounding mode; saturates at the int32 range.
std::int32_t RoundHalfEven(Extended value);

} // namespace stimulus
