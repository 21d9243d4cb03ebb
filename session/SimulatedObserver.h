#pragma once
// An observer of known PSE, slope and lapse rate for tests and the bench:
// at a test offset x (px, the adjustable central radius minus the reference
// one) it judges the adjustable circle larger with probability
//   lapse + (1 - 2 lapse) Phi((x - pse) / sigma),
// each answer drawn from its own seeded engine (UnitUniform), so a seed gives
// the same answers on every build.
#include "session/UnitUniform.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace session {

class SimulatedObserver {
  public:
    SimulatedObserver(double pse, double sigma, double lapse, std::uint32_t seed)
        : pse_(pse), sigma_(sigma), lapse_(lapse), engine_(seed) {}

    double Larger(double x) const {
        return lapse_ + (1 - 2 * lapse_) * 0.5 * std::erfc(-(x - pse_) / (sigma_ * std::sqrt(2.0)));
    }

    // Whether the adjustable circle looks larger at test offset `x`.
    bool AdjustableLarger(double x) { return UnitUniform(engine_) < Larger(x); }

  private:
    double pse_;
    double sigma_;
    double lapse_;
    std::mt19937 engine_;
};

} // namespace session
