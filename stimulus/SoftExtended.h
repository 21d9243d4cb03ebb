#pragma once
// The 80-bit extended format in software, for processors whose long double
// is another format: a 64-bit mantissa, every operation rounded to nearest
// with ties to even, the exponent range -16382..16383 of the x87.
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>

namespace stimulus {

using SoftExtended = boost::multiprecision::cpp_bin_float_double_extended;

// The value mantissa * 2^exponent, exact: it is how constants are written,
// since a decimal or long double literal would be rounded by the compiler
// to the target's own long double first.
SoftExtended ExactSoftExtended(std::uint64_t mantissa, int exponent, bool negative = false);

} // namespace stimulus
