/*
 * Turns decimal text into a 64-bit mantissa and a binary exponent with integers alone, so no
 * floating-point type affects the result. ReadFactor checks and gathers the digits, Nearest rounds
 * their quotient, and DefaultFigure gets its factors by the same path.
 */
#include "FigureDescription.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace stimulus {

namespace {

using Wide = boost::multiprecision::uint128_t;

constexpr std::size_t kMostWholeDigits = 6;
constexpr std::size_t kMostFractionDigits = 9;

bool AllDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// digits / 10^decimals to 64 significant bits. With at most 15 digits the
// numerator stays below 2^50 and the denominator below 2^30, so the scaled
// numerator, about the 64-bit quotient times the denominator, fits 128 bits.
Factor Nearest(std::uint64_t digits, std::size_t decimals) {
    Factor factor;
    // Zero has no leading bit, so the search for a shift below would never end.
    if (digits == 0)
        return factor;
    Wide denominator = 1;
    for (std::size_t i = 0; i < decimals; ++i)
        denominator *= 10;
    const Wide lowest = Wide(1) << 63;
    int shift = 0;
    // The first shift that brings the quotient to 2^63 gives it exactly 64 bits: 2.7 arrives as 27
    // / 10 and takes a shift of 62.
    while ((Wide(digits) << shift) / denominator < lowest)
        ++shift;
    const Wide scaled = Wide(digits) << shift;
    Wide quotient = scaled / denominator;
    const Wide twiceRemainder = 2 * (scaled - quotient * denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && (quotient & 1) != 0))
        ++quotient;
    if (quotient == lowest << 1) { // rounded up to the next power of two
        // 2^64 does not fit the mantissa; 2^63 with one shift less is the same value.
        quotient = lowest;
        --shift;
    }
    factor.Mantissa = static_cast<std::uint64_t>(quotient);
    factor.Exponent = -shift;
    return factor;
}

Factor Known(std::string_view text) {
    return *ReadFactor(text);
}

} // namespace

std::optional<Factor> ReadFactor(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // AllDigits accepts empty text, so ".5" and "5." are turned away by the tests for empty; a
    // second point lands in the fraction and fails as a non-digit.
    if (whole.empty() || whole.size() > kMostWholeDigits || !AllDigits(whole) ||
        (point != std::string_view::npos &&
         (fraction.empty() || fraction.size() > kMostFractionDigits || !AllDigits(fraction))))
        return std::nullopt;
    std::uint64_t digits = 0;
    for (const char c : whole)
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    for (const char c : fraction)
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    Factor factor = Nearest(digits, fraction.size());
    factor.Text = std::string(text);
    return factor;
}

const FigureDescription& DefaultFigure() {
    // The values follow the member order of FigureDescription; swapping two Factor members there
    // would still compile and change the figure.
    static const FigureDescription figure{
        Side::Right, 6, Known("2.7"), Known("1.3"), 6, Known("0.4"), Known("0.2"), Known("0.5")};
    return figure;
}

} // namespace stimulus
