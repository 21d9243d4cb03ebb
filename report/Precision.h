#pragma once
// How many places each figure is printed with, the same in every format.
#include <string>

namespace report {

inline constexpr int kPixelDecimals = 2;   // diameters and their SD
inline constexpr int kPercentDecimals = 2; // the illusion and its interval
inline constexpr int kMmDecimals = 2;
inline constexpr int kDegreeDecimals = 3; // a pixel is a few hundredths of a degree
inline constexpr int kTDecimals = 3;
inline constexpr int kFDecimals = 3;
inline constexpr int kPSignificantDigits = 4;

// `value` with `decimals` places, never "-0.00".
std::string Fixed(double value, int decimals);

// A p value to kPSignificantDigits significant digits, as JSON takes it
// ("0.01968", "3.2e-07").
std::string PValue(double p);

} // namespace report
