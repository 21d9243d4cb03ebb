#pragma once
// The figures of a class's forced-choice answers: per participant, session
// and condition the psychometric function fitted with its bootstrap
// intervals and a staircase's reversals; the PSEs pooled over participants
// per condition; and, where a participant has adjustment trials too, the
// illusion by each method side by side with a paired t test of the
// difference.
#include "Bootstrap.h"
#include "ChoiceTrial.h"
#include "PsychometricFit.h"
#include "RecordShape.h"
#include "Sample.h"
#include "Trial.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace report {

struct ChoiceFitOptions {
    FitOptions Fit;
    int BootstrapSamples = 1999; // 0: no intervals
    std::uint32_t BootstrapSeed = 1;
};

// One answer in the order given, for a staircase's or the psi method's track.
struct TrackPoint {
    long long Offset = 0;
    std::string Staircase;
    bool Reversal = false;
    std::optional<double> PsiPse;
};

struct ChoiceGroupSummary {
    std::string Participant;
    std::string Session;
    std::string Condition;
    std::string Procedure;           // the procedures met, joined by "+" should there be several
    std::size_t Trials = 0;          // not practice; the figures below are over these
    std::vector<LevelCounts> Counts; // per level, increasing
    double ReferenceDiameter = 0;    // the mean, px
    std::variant<Fit, NoFit> Fitted = NoFit::TooFewLevels;
    std::optional<BootstrapFigures> Intervals;
    std::size_t Reversals = 0;
    std::optional<double> ReversalMean; // the test offsets where a staircase turned, px
    std::optional<double> PsiPse;       // the psi posterior's after the last answer, px
    std::vector<TrackPoint> Track;      // the answers that are not practice, in order
};

// Figures of a fit a reader asks for: the PSE as a diameter and as the
// illusion (the reference's diameter minus the matched one, in percent of
// the reference's), the JND as |sigma| F^-1(0.75).
double MatchedDiameter(double referenceDiameter, double pse);
double IllusionPercent(double referenceDiameter, double pse);
double Jnd(Sigmoid function, double sigma);

struct ChoicePooled {
    std::string Condition;
    std::size_t Participants = 0; // with a fit over all their sessions
    std::optional<SampleFigures> Pse;
    std::optional<SampleFigures> Illusion;
    std::optional<TTest> IllusionTest; // against zero
};

// One participant's PSE by adjustment (the mean over their trials) and by
// forced choice (fitted over their sessions), in a condition: as the
// illusion in percent and as the matched diameter.
struct MethodPair {
    std::string Participant;
    std::string Condition;
    double Adjustment = 0;
    double ForcedChoice = 0;
    double AdjustmentMatched = 0;
    double ForcedChoiceMatched = 0;
};

struct MethodComparison {
    std::string Condition;
    std::vector<MethodPair> Pairs;
    std::optional<SampleFigures> Difference; // forced choice minus adjustment, percent
    std::optional<TTest> Test;               // of the difference against zero
};

struct ChoiceSummary {
    RecordShape Shape;        // Designed: conditions are named
    ChoiceFitOptions Options; // as fitted
    std::vector<ChoiceGroupSummary> Groups;
    std::vector<ChoicePooled> Pooled;          // per condition, or one over everything
    std::vector<MethodComparison> Comparisons; // per condition, where adjustment trials exist
};

// `adjustment` may be empty; then there is no comparison.
ChoiceSummary SummarizeChoices(const std::vector<ChoiceTrial>& answers,
                               const std::vector<Trial>& adjustment,
                               const ChoiceFitOptions& options);

// The bootstrap's figures of the groups of the last summary, by their
// answers' counts: a class read again as it is written (the results
// window) bootstraps only the groups whose answers changed. The figures
// depend on nothing else for one set of options.
class BootstrapCache {
  public:
    using Key = std::vector<std::tuple<double, int, int>>; // level, trials, larger

    // The figures of `counts` under `options`, bootstrapped where not kept;
    // kept for the next summary only if asked for in this one.
    std::optional<BootstrapFigures> Figures(const std::vector<LevelCounts>& counts, const Fit& fit,
                                            const ChoiceFitOptions& options);
    // Forgets the figures not asked for since the last call.
    void EndSummary();

  private:
    std::map<Key, std::optional<BootstrapFigures>> kept_, asked_;
    std::optional<std::tuple<int, std::optional<double>, int, std::uint32_t>> options_;
};

// SummarizeChoices with the figures of unchanged groups taken from `cache`.
ChoiceSummary SummarizeChoices(const std::vector<ChoiceTrial>& answers,
                               const std::vector<Trial>& adjustment,
                               const ChoiceFitOptions& options, BootstrapCache& cache);

} // namespace report
