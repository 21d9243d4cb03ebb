#pragma once
// The method of constant stimuli: every level `repeat` times, in blocks of
// one of each, each block in an order shuffled from the seed.
#include "Procedure.h"

#include <random>
#include <vector>

namespace session {

class ConstantStimuli : public Procedure {
  public:
    ConstantStimuli(const std::vector<std::int32_t>& levels, int repeat, std::uint32_t seed);

    const char* Name() const override { return "constant"; }
    bool Finished() const override { return next_ >= order_.size(); }
    Offer Next() override { return {order_[next_], {}}; }
    Outcome Take(bool) override {
        ++next_;
        return {};
    }

    const std::vector<std::int32_t>& Order() const { return order_; }

  private:
    std::vector<std::int32_t> order_;
    std::size_t next_ = 0;
};

} // namespace session
