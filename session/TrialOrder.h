#pragma once
// The trials of a designed session: first the practice trials, all of the
// first condition; then one block per repetition, each holding every
// condition once in an order shuffled from the seed, so that conditions stay
// balanced over time. The order is drawn first, block by block (Fisher and
// Yates: for i from the last place down to the second, the place swapped
// with it uniform from the first to i, as UniformBetween draws it); then each
// trial's start as it begins, from the same engine, below and above in
// shuffled pairs within each condition (the practice trials a series of
// their own).
#include "StartSequence.h"

#include <cstdint>
#include <random>
#include <vector>

namespace session {

class TrialOrder {
  public:
    TrialOrder(int conditions, int repeat, int practice, std::uint32_t seed);

    int Trials() const { return static_cast<int>(order_.size()); }
    // The condition, counted from 0, of trial `trial` (from 1).
    int ConditionOf(int trial) const { return order_[trial - 1]; }
    // Trial `trial`'s start for a base radius of `baseRadius`; asked once a trial, in order.
    std::int32_t StartOf(int trial, std::int32_t baseRadius);

  private:
    std::mt19937 engine_;
    std::vector<int> order_;
    int practice_;
    std::vector<StartPairs> pairs_; // one series per condition, then the practice's
};

} // namespace session
