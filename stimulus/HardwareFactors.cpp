#include "Extended.h"
#include "Factors.h"

#if PTALVIK_HARDWARE_EXTENDED
namespace stimulus {
namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

// The integer times pi first, then the division, each step in extended
// precision.
long double RingAngle(int k) {
    return static_cast<long double>(2 * k + 1) * Pi / 6;
}

} // namespace

// Worked out once: a figure is placed on every key press, and
// extended-precision sines cost more than the rest of the placing.
template <> const Factors<long double>& FactorsOf<long double>() {
    static const Factors<long double> factors = [] {
        Factors<long double> f{0.9L, 2.6L, 0.5L, 2.7L, 1.3L, 0.4L, 0.2L, {}, {}};
        for (int k = 1; k <= 6; ++k) {
            f.Cos[k] = std::cos(RingAngle(k));
            f.Sin[k] = std::sin(RingAngle(k));
        }
        return f;
    }();
    return factors;
}

} // namespace stimulus
#endif
