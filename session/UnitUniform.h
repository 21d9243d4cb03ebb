#pragma once
// A number uniform in [0, 1) from two of std::mt19937's outputs, 53 bits of
// them, as Python's random() and NumPy's legacy random_sample() make it: the
// engine's output is fixed by the standard, the library's distributions are
// not, so a seed gives the same numbers on every build and in a checker.
#include <random>

namespace session {

inline double UnitUniform(std::mt19937& engine) {
    const double high = static_cast<double>(engine() >> 5);
    const double low = static_cast<double>(engine() >> 6);
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

} // namespace session
