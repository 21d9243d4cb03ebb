// The cost of the figure geometry in each extended type: a layout (once per
// trial) and placing the left figure (twice per key press: the figure left
// and the one drawn), with long double where it is the extended format and
// with the software type that stands in for it elsewhere.
#include "stimulus/GeometryOf.h"
#include "stimulus/SoftExtended.h"

#include <benchmark/benchmark.h>

namespace {

using namespace stimulus;

// Client widths of a few screens, cycled so that no result can be reused.
constexpr std::int32_t kWidths[] = {1280, 1289, 1920, 3840, 7680};

template <class X> void LayoutCost(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const std::int32_t width = kWidths[next++ % std::size(kWidths)];
        benchmark::DoNotOptimize(GeometryOf<X>::ComputeLayout(width, width * 9 / 16));
    }
}

template <class X> void PlacingCost(benchmark::State& state) {
    const Layout layout = GeometryOf<X>::ComputeLayout(3840, 2160);
    std::int32_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GeometryOf<X>::LeftFigure(layout, offset));
        offset = (offset + 1) % 64;
    }
}

} // namespace

#if PTALVIK_HARDWARE_EXTENDED
BENCHMARK(LayoutCost<long double>)->Name("Layout/long_double");
BENCHMARK(PlacingCost<long double>)->Name("PlaceFigure/long_double");
#endif
BENCHMARK(LayoutCost<SoftExtended>)->Name("Layout/software");
BENCHMARK(PlacingCost<SoftExtended>)->Name("PlaceFigure/software");

BENCHMARK_MAIN();
