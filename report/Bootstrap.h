#pragma once
// A fit's 95 % intervals by a parametric bootstrap: answers drawn afresh at
// each level from the fitted function, the function fitted to them again,
// the intervals the 2.5 % and 97.5 % points of the refits. The draws come
// from std::mt19937 seeded with `seed` through a mapping of our own
// (session/UnitUniform.h), so one seed gives the same figures on any build.
#include "PsychometricFit.h"
#include "Sample.h"

#include <cstdint>
#include <optional>

namespace report {

struct BootstrapFigures {
    int Samples = 0;  // refitted
    int Unfitted = 0; // drawn answers with no fit (all alike, separated), left out
    Interval Pse;
    Interval Sigma;
    // Of |sigma|: the JND's, a distance whichever way the answers fall. Where
    // the refits' slopes take both signs, sigma's own interval spans zero.
    Interval Spread;
    Interval Lapse;
    // The share of refits whose deviance is at least the fit's, as
    // (1 + count) / (samples + 1).
    double DevianceP = 0;
};

// Nothing where no drawn answers could be fitted at all.
std::optional<BootstrapFigures> BootstrapFit(const std::vector<LevelCounts>& counts, const Fit& fit,
                                             const FitOptions& options, int samples,
                                             std::uint32_t seed);

// The 2.5 % and 97.5 % points of `values` (at least one): the order
// statistics (n + 1) 0.025 and (n + 1) 0.975, rounded outwards.
Interval PercentileInterval(std::vector<double> values);

} // namespace report
