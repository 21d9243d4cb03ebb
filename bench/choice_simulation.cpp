// Simulated observers answering each forced-choice procedure: per procedure
// SESSIONS sessions, each a seeded observer of PSE -5 px, sigma 3 px and a
// lapse rate of 0.02 against the procedure as ptalvik runs it, each session
// fitted as ptalvik-report fits it (the cumulative Gaussian, the lapse rate
// free in [0, 0.06], a parametric bootstrap of B samples). Prints per
// procedure the PSE's bias and spread (SD) over the sessions and how often
// the 95 % interval held the true PSE; for the psi method its posterior's
// too, for a staircase the mean of its reversals.
// Usage: choice_simulation [SESSIONS [B [THREADS]]]
#include "report/Bootstrap.h"
#include "report/PsychometricFit.h"
#include "session/ConstantStimuli.h"
#include "session/PsiProcedure.h"
#include "session/SimulatedObserver.h"
#include "session/Staircase.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr double kPse = -5;
constexpr double kSigma = 3;
constexpr double kLapse = 0.02;

struct Outcome {
    std::optional<double> Pse;        // the fit's
    std::optional<bool> Covered;      // by the bootstrap's interval
    std::optional<double> Other;      // the psi posterior's PSE, or a staircase's reversals' mean
    std::optional<bool> OtherCovered; // by the posterior's interval
    int Trials = 0;
};

using MakeProcedure = std::function<std::unique_ptr<session::Procedure>(std::uint32_t)>;

Outcome RunSession(const MakeProcedure& make, std::uint32_t seed, int samples) {
    std::unique_ptr<session::Procedure> procedure = make(seed);
    session::SimulatedObserver observer(kPse, kSigma, kLapse, 1000003u * seed + 17);
    std::map<int, report::LevelCounts> counts;
    Outcome outcome;
    double turned = 0;
    int reversals = 0;
    std::optional<session::PseEstimate> estimate;
    while (!procedure->Finished()) {
        const session::Offer offer = procedure->Next();
        const bool larger = observer.AdjustableLarger(offer.Offset);
        const session::Outcome taken = procedure->Take(larger);
        report::LevelCounts& level = counts[offer.Offset];
        level.Level = offer.Offset;
        ++level.Trials;
        level.Larger += larger ? 1 : 0;
        ++outcome.Trials;
        if (taken.Reversal) {
            turned += offer.Offset;
            ++reversals;
        }
        if (taken.Estimate)
            estimate = taken.Estimate;
    }
    std::vector<report::LevelCounts> levels;
    for (const auto& [offset, level] : counts)
        levels.push_back(level);
    const report::FitOptions options;
    const auto fitted = report::FitPsychometric(levels, options);
    if (const auto* fit = std::get_if<report::Fit>(&fitted)) {
        outcome.Pse = fit->Pse;
        if (const auto ci = report::BootstrapFit(levels, *fit, options, samples, seed))
            outcome.Covered = ci->Pse.Low <= kPse && kPse <= ci->Pse.High;
    }
    if (estimate) {
        outcome.Other = estimate->Pse;
        outcome.OtherCovered = estimate->Low <= kPse && kPse <= estimate->High;
    } else if (reversals > 0) {
        outcome.Other = turned / reversals;
    }
    return outcome;
}

std::vector<Outcome> RunAll(const MakeProcedure& make, int sessions, int samples, int threads) {
    std::vector<Outcome> outcomes(static_cast<std::size_t>(sessions));
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i = next++; i < sessions; i = next++)
                outcomes[static_cast<std::size_t>(i)] =
                    RunSession(make, static_cast<std::uint32_t>(i + 1), samples);
        });
    for (std::thread& worker : workers)
        worker.join();
    return outcomes;
}

struct Figures {
    int Count = 0;
    double Bias = 0;
    double Sd = 0;
    int Covered = 0;
    int Intervals = 0;
};

Figures Describe(const std::vector<Outcome>& outcomes, bool other) {
    Figures figures;
    double sum = 0, squares = 0;
    for (const Outcome& outcome : outcomes) {
        const std::optional<double>& value = other ? outcome.Other : outcome.Pse;
        const std::optional<bool>& covered = other ? outcome.OtherCovered : outcome.Covered;
        if (!value)
            continue;
        ++figures.Count;
        sum += *value;
        squares += *value * *value;
        if (covered) {
            ++figures.Intervals;
            figures.Covered += *covered ? 1 : 0;
        }
    }
    const double n = figures.Count;
    figures.Bias = sum / n - kPse;
    figures.Sd = std::sqrt((squares - sum * sum / n) / (n - 1));
    return figures;
}

void Print(const char* procedure, const char* estimate, const Figures& f, int sessions,
           double trials) {
    std::printf("| %s | %s | %.0f | %d of %d | %+.3f | %.3f |", procedure, estimate, trials,
                f.Count, sessions, f.Bias, f.Sd);
    if (f.Intervals > 0)
        std::printf(" %.1f %% of %d |\n", 100.0 * f.Covered / f.Intervals, f.Intervals);
    else
        std::printf(" - |\n");
}

double MeanTrials(const std::vector<Outcome>& outcomes) {
    double sum = 0;
    for (const Outcome& outcome : outcomes)
        sum += outcome.Trials;
    return sum / static_cast<double>(outcomes.size());
}

} // namespace

int main(int argc, char* argv[]) {
    const int sessions = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int samples = argc > 2 ? std::atoi(argv[2]) : 499;
    const int threads = argc > 3 ? std::atoi(argv[3]) : 8;
    // As ptalvik runs them with a reference radius of 58 px: constant
    // stimuli --levels -14:4:3 --repeat 20; a staircase --levels -14,4
    // --steps 4,2,1 --reversals 16 --max-trials 140; psi --levels -20:10:1
    // --trials 140.
    const MakeProcedure constant = [](std::uint32_t seed) {
        return std::make_unique<session::ConstantStimuli>(
            std::vector<std::int32_t>{-14, -11, -8, -5, -2, 1, 4}, 20, seed);
    };
    const MakeProcedure staircase = [](std::uint32_t seed) {
        session::StaircaseSettings settings;
        settings.StartBelow = -14;
        settings.StartAbove = 4;
        settings.UpSteps = settings.DownSteps = {4, 2, 1};
        settings.Reversals = 16;
        settings.MaxTrials = 140;
        settings.Floor = 1 - 58;
        return std::make_unique<session::Staircase>(std::move(settings), seed);
    };
    const MakeProcedure psi = [](std::uint32_t) {
        return std::make_unique<session::PsiProcedure>(-20, 10, 140);
    };
    std::printf("Observer: PSE %.0f px, sigma %.0f px, lapse rate %.2f; %d sessions per "
                "procedure, %d bootstrap samples each\n\n",
                kPse, kSigma, kLapse, sessions, samples);
    std::printf("| procedure | estimate | trials (mean) | fitted | bias px | SD px | 95 %% "
                "interval covers |\n|---|---|---|---|---|---|---|\n");
    const auto c = RunAll(constant, sessions, samples, threads);
    Print("constant", "fit", Describe(c, false), sessions, MeanTrials(c));
    const auto s = RunAll(staircase, sessions, samples, threads);
    Print("staircase", "fit", Describe(s, false), sessions, MeanTrials(s));
    Print("staircase", "mean of reversals", Describe(s, true), sessions, MeanTrials(s));
    const auto p = RunAll(psi, sessions, samples, threads);
    Print("psi", "fit", Describe(p, false), sessions, MeanTrials(p));
    Print("psi", "posterior mean", Describe(p, true), sessions, MeanTrials(p));
    return 0;
}
