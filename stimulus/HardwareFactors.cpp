#include "Extended.h"
#include "Factors.h"

#if PTALVIK_HARDWARE_EXTENDED
namespace stimulus {
namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

// The integer times pi first, then the division, each step in extended
// precision.
long double RingAngle(int k, int n) {
    return static_cast<long double>(2 * k + 1) * Pi / n;
}

using Directions = std::array<RingDirections<long double>, kMostRingCircles + 1>;

} // namespace

template <> const Factors<long double>& FactorsOf<long double>() {
    static const Factors<long double> factors{0.9L, 2.6L};
    return factors;
}

// Worked out once: a figure is placed on every key press, and
// extended-precision sines cost more than the rest of the placing.
template <> const RingDirections<long double>& RingDirectionsOf<long double>(int n) {
    static const Directions directions = [] {
        Directions all{};
        for (int count = 1; count <= kMostRingCircles; ++count) {
            for (int k = 1; k <= count; ++k) {
                all[count].Cos[k] = std::cos(RingAngle(k, count));
                all[count].Sin[k] = std::sin(RingAngle(k, count));
            }
        }
        return all;
    }();
    return directions[n];
}

} // namespace stimulus
#endif
