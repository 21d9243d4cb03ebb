/*
 * Fixes the order of a designed session in the constructor, then lets StartOf draw offsets from
 * the same engine, so the starts depend on how many draws the shuffling used.
 */
#include "TrialOrder.h"

#include <numeric>
#include <utility>

namespace session {

TrialOrder::TrialOrder(int conditions, int repeat, int practice, std::uint32_t seed)
    : engine_(seed), order_(static_cast<std::size_t>(practice), 0), practice_(practice),
      pairs_(static_cast<std::size_t>(conditions) + 1) {
    std::vector<int> block(static_cast<std::size_t>(conditions));
    for (int r = 0; r < repeat; ++r) {
        std::iota(block.begin(), block.end(), 0);
        for (int i = conditions - 1; i >= 1; --i)
            std::swap(block[i], block[UniformBetween(engine_, 0, static_cast<std::uint32_t>(i))]);
        order_.insert(order_.end(), block.begin(), block.end());
    }
}

std::int32_t TrialOrder::StartOf(int trial, std::int32_t baseRadius) {
    // With 3 conditions the practice uses series 3, not condition 0's, so an odd number of
    // practice trials leaves no half-used pair there.
    const std::size_t series =
        trial <= practice_ ? pairs_.size() - 1 : static_cast<std::size_t>(ConditionOf(trial));
    return pairs_[series].Next(engine_, baseRadius);
}

} // namespace session
