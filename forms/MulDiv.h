#pragma once
// number * numerator / denominator, rounded half away from zero, without
// overflowing in between: how designed sizes are scaled.
#include <cstdint>

inline int MulDiv(int number, int numerator, int denominator) {
    const std::int64_t product = std::int64_t{number} * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<int>((product >= 0 ? product + half : product - half) / denominator);
}
