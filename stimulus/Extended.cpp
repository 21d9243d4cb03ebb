/*
 * Rounds by the floor and the fraction above it, once NaN and values outside the int32 range,
 * which the final cast could not take, are settled.
 */
#include "Extended.h"

#include <cmath>

namespace stimulus {

std::int32_t RoundHalfEven(Extended value) {
    constexpr Extended lowest = std::numeric_limits<std::int32_t>::min();
    constexpr Extended highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0;
    if (value <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= highest)
        return std::numeric_limits<std::int32_t>::max();

    const Extended floor = std::floor(value);
    const Extended fraction = value - floor; // exact: value and floor share the exponent range
    Extended result = floor;
    // 2.5 has the even floor 2 and stays there; -2.5 has the odd floor -3 and goes up to -2.
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(floor, 2.0L) != 0))
        result += 1;
    return static_cast<std::int32_t>(result);
}

} // namespace stimulus
