/*
 * Repeats an experiment on paper: for each sample it draws new answers from the fitted function's
 * chances, refits them, and collects the refitted parameters, which are finally sorted into
 * percentile intervals. One engine runs through every draw, so the order of samples, levels and
 * trials decides the figures as much as the seed does.
 */
#include "Bootstrap.h"

#include "session/UnitUniform.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace report {

namespace {

// How many of `trials` answers at chance `larger` are "larger".
int DrawLarger(std::mt19937& engine, int trials, double larger) {
    int count = 0;
    for (int i = 0; i < trials; ++i)
        count += session::UnitUniform(engine) < larger ? 1 : 0;
    return count;
}

} // namespace

Interval PercentileInterval(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const double n = static_cast<double>(values.size());
    const auto at = [&](double rank) {
        // Ranks count from 1 and are held within 1..n, so the vector must not be empty.
        const auto index = static_cast<std::size_t>(std::clamp(rank, 1.0, n)) - 1;
        return values[index];
    };
    // With 1000 values the ranks 25.025 and 975.975 become 25 and 976; with 10 they become 0, held
    // to 1, and 11, held to 10: the whole range.
    return {at(std::floor((n + 1) * 0.025)), at(std::ceil((n + 1) * 0.975))};
}

std::optional<BootstrapFigures> BootstrapFit(const std::vector<LevelCounts>& counts, const Fit& fit,
                                             const FitOptions& options, int samples,
                                             std::uint32_t seed) {
    std::mt19937 engine(seed);
    std::vector<double> pses, sigmas, spreads, lapses;
    int atLeastAsFar = 0;
    BootstrapFigures figures;
    for (int sample = 0; sample < samples; ++sample) {
        // Levels and trial counts stay as observed; only the answers are redrawn.
        std::vector<LevelCounts> drawn = counts;
        for (LevelCounts& one : drawn) {
            const double larger =
                ChancesAt(options.Function, fit.Lapse, fit.Pse, fit.Sigma, one.Level).Larger;
            one.Larger = DrawLarger(engine, one.Trials, larger);
        }
        const auto refit = FitPsychometric(drawn, options);
        const Fit* again = std::get_if<Fit>(&refit);
        if (!again) {
            ++figures.Unfitted;
            continue;
        }
        pses.push_back(again->Pse);
        sigmas.push_back(again->Sigma);
        spreads.push_back(std::abs(again->Sigma));
        lapses.push_back(again->Lapse);
        atLeastAsFar += again->Deviance >= fit.Deviance ? 1 : 0;
    }
    if (pses.empty())
        return std::nullopt;
    figures.Samples = static_cast<int>(pses.size());
    figures.Pse = PercentileInterval(pses);
    figures.Sigma = PercentileInterval(sigmas);
    figures.Spread = PercentileInterval(spreads);
    figures.Lapse = PercentileInterval(lapses);
    // With 999 refits, 49 of them at least as far off, this is 50 / 1000 = 0.05; it never reaches
    // 0.
    figures.DevianceP = (1.0 + atLeastAsFar) / (figures.Samples + 1.0);
    return figures;
}

} // namespace report
