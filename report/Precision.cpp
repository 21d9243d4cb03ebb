/*
 * Prints figures through printf conversions: fixed places for measures, significant digits for p
 * values.
 */
#include "Precision.h"

#include <cstdio>

namespace report {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string fixed = text;
    // -0.004 at two places gives "-0.00": nothing but zeros, so the sign goes.
    if (fixed.starts_with('-') && fixed.find_first_not_of("-0.") == std::string::npos)
        fixed.erase(0, 1);
    return fixed;
}

std::string PValue(double p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", kPSignificantDigits, p);
    return text;
}

} // namespace report
