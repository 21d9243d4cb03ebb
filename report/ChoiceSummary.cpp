/*
 * Computes a class's figures from its forced-choice answers in two passes that share the counting
 * and fitting helpers. The first groups the answers by participant, session and condition, fits
 * each group and bootstraps its intervals. The second fits each participant anew per condition
 * over all their sessions, and those fits feed both the pooling and the comparison with the
 * adjustment trials. Practice answers stay out of the counts, means and tracks. A BootstrapCache
 * can carry intervals from one summary to the next, provided EndSummary closes each summary.
 */
#include "ChoiceSummary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace report {

namespace {

// "control" first, then the others in byte order, as the adjustment
// report orders them.
std::vector<std::string> ConditionsOf(const std::vector<ChoiceTrial>& answers) {
    std::set<std::string> named;
    for (const ChoiceTrial& answer : answers)
        named.insert(answer.Condition);
    std::vector<std::string> order;
    // Erasing "control" from the set keeps it from being listed twice: "b", "control", "a" come
    // out as "control", "a", "b". Answers without a design give the single condition "".
    if (named.erase("control"))
        order.push_back("control");
    order.insert(order.end(), named.begin(), named.end());
    return order;
}

// The map's keys put the levels in increasing order and merge repeats: answers at 4 (larger), -2
// (not) and 4 (not) give level -2 with 0 of 1 and level 4 with 1 of 2. Practice answers alone give
// an empty result.
std::vector<LevelCounts> CountsOf(const std::vector<const ChoiceTrial*>& answers) {
    std::map<long long, LevelCounts> byLevel;
    for (const ChoiceTrial* answer : answers) {
        if (answer->Practice)
            continue;
        LevelCounts& level = byLevel[answer->TestOffset];
        level.Level = static_cast<double>(answer->TestOffset);
        ++level.Trials;
        level.Larger += answer->AdjustableLarger ? 1 : 0;
    }
    std::vector<LevelCounts> counts;
    for (const auto& [offset, level] : byLevel)
        counts.push_back(level);
    return counts;
}

// Weighted by answers, not by distinct diameters; 0 when there are only practice answers.
double MeanReference(const std::vector<const ChoiceTrial*>& answers) {
    double sum = 0;
    std::size_t count = 0;
    for (const ChoiceTrial* answer : answers)
        if (!answer->Practice) {
            sum += static_cast<double>(answer->ReferenceDiameter);
            ++count;
        }
    return count ? sum / static_cast<double>(count) : 0;
}

// The pointers lead into the caller's vector of answers, which must neither go away nor reallocate
// while a group is in use.
struct AnswerGroup {
    std::string Participant, Session, Condition;
    std::vector<const ChoiceTrial*> Answers;
};

// By participant and session in the order each pair first appears, within
// a pair by condition.
std::vector<AnswerGroup> GroupAnswers(const std::vector<ChoiceTrial>& answers,
                                      const std::vector<std::string>& conditions) {
    std::map<std::pair<std::string, std::string>, std::size_t> pairs;
    std::map<std::pair<std::size_t, std::size_t>, AnswerGroup> groups;
    for (const ChoiceTrial& answer : answers) {
        // The size is read before the insertion, so a new pair gets the next number from 0 on, and
        // a pair met again keeps the number it has.
        const std::size_t pair =
            pairs.try_emplace({answer.Participant, answer.Session}, pairs.size()).first->second;
        // The conditions were collected from these same answers, so the search finds each one and
        // the rank is a valid index.
        const auto rank = static_cast<std::size_t>(
            std::find(conditions.begin(), conditions.end(), answer.Condition) - conditions.begin());
        // Keyed by pair number, then condition rank, the map itself yields the order wanted. An
        // empty Answers marks a group just created, whose names are still to be filled in.
        AnswerGroup& group = groups[{pair, rank}];
        if (group.Answers.empty())
            group = {answer.Participant, answer.Session, answer.Condition, {}};
        group.Answers.push_back(&answer);
    }
    std::vector<AnswerGroup> ordered;
    for (auto& [key, group] : groups)
        ordered.push_back(std::move(group));
    return ordered;
}

// Lists each procedure once, in the order first met, practice answers included: staircase, psi,
// staircase gives "staircase+psi".
std::string Procedures(const std::vector<const ChoiceTrial*>& answers) {
    std::vector<std::string> names;
    for (const ChoiceTrial* answer : answers)
        if (std::find(names.begin(), names.end(), answer->Procedure) == names.end())
            names.push_back(answer->Procedure);
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : "+") + name;
    return joined;
}

ChoiceGroupSummary SummarizeGroup(const AnswerGroup& group, const ChoiceFitOptions& options,
                                  BootstrapCache* cache) {
    ChoiceGroupSummary summary;
    summary.Participant = group.Participant;
    summary.Session = group.Session;
    summary.Condition = group.Condition;
    summary.Procedure = Procedures(group.Answers);
    summary.Counts = CountsOf(group.Answers);
    for (const LevelCounts& level : summary.Counts)
        summary.Trials += static_cast<std::size_t>(level.Trials);
    summary.ReferenceDiameter = MeanReference(group.Answers);
    summary.Fitted = FitPsychometric(summary.Counts, options.Fit);
    // Intervals stay empty when the fit failed or no samples are asked for. Both branches pass on
    // the same counts, fit and options; the cache only spares repeating the work.
    if (const Fit* fit = std::get_if<Fit>(&summary.Fitted); fit && options.BootstrapSamples > 0)
        summary.Intervals = cache ? cache->Figures(summary.Counts, *fit, options)
                                  : BootstrapFit(summary.Counts, *fit, options.Fit,
                                                 options.BootstrapSamples, options.BootstrapSeed);
    double turned = 0;
    for (const ChoiceTrial* answer : group.Answers) {
        if (answer->Practice)
            continue;
        summary.Track.push_back(
            {answer->TestOffset, answer->Staircase, answer->Reversal, answer->PsiPse});
        if (answer->Reversal) {
            ++summary.Reversals;
            turned += static_cast<double>(answer->TestOffset);
        }
        // Each later value replaces the one before, so the last answer that has an estimate
        // decides.
        if (answer->PsiPse)
            summary.PsiPse = answer->PsiPse;
    }
    // Turns at 4, 2 and 6 give a mean of 4; without any the mean stays empty rather than 0.
    if (summary.Reversals > 0)
        summary.ReversalMean = turned / static_cast<double>(summary.Reversals);
    return summary;
}

// A participant's fitted illusion in a condition, over all their sessions.
struct ParticipantFit {
    std::string Participant;
    double Pse = 0;
    double Matched = 0;
    double Illusion = 0;
};

// Pools a participant's answers from all sessions into one fit instead of averaging the fits per
// session. Participants come in order of first appearance, and one whose answers give no fit is
// left out, and so is missing from the pooling and the comparison too.
std::vector<ParticipantFit> FitParticipants(const std::vector<ChoiceTrial>& answers,
                                            const std::string& condition,
                                            const FitOptions& options) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<const ChoiceTrial*>> mine;
    for (const ChoiceTrial& answer : answers) {
        if (answer.Condition != condition)
            continue;
        if (!mine.count(answer.Participant))
            order.push_back(answer.Participant);
        mine[answer.Participant].push_back(&answer);
    }
    std::vector<ParticipantFit> fits;
    for (const std::string& participant : order) {
        const auto& theirs = mine.at(participant);
        const auto fitted = FitPsychometric(CountsOf(theirs), options);
        const double reference = MeanReference(theirs);
        if (const Fit* fit = std::get_if<Fit>(&fitted))
            fits.push_back({participant, fit->Pse, MatchedDiameter(reference, fit->Pse),
                            IllusionPercent(reference, fit->Pse)});
    }
    return fits;
}

// Each participant weighs the same here, however many answers stand behind their fit. The test
// needs the sample figures, so it is skipped where Describe gives none.
ChoicePooled Pool(const std::string& condition, const std::vector<ParticipantFit>& fits) {
    std::vector<double> pses, illusions;
    for (const ParticipantFit& fit : fits) {
        pses.push_back(fit.Pse);
        illusions.push_back(fit.Illusion);
    }
    ChoicePooled pooled;
    pooled.Condition = condition;
    pooled.Participants = fits.size();
    pooled.Pse = Describe(pses);
    pooled.Illusion = Describe(illusions);
    if (pooled.Illusion)
        pooled.IllusionTest = TestAgainstZero(*pooled.Illusion);
    return pooled;
}

// A participant's adjustment trials in a condition: the mean matched
// diameter and the mean illusion.
struct Adjusted {
    double Matched = 0;
    double Illusion = 0;
    int Trials = 0;
};

std::map<std::string, Adjusted> AdjustmentMeans(const std::vector<Trial>& trials,
                                                const std::string& condition) {
    std::map<std::string, Adjusted> sums;
    for (const Trial& trial : trials) {
        if (trial.Practice || trial.Condition != condition)
            continue;
        const double right = static_cast<double>(trial.RightDiameter);
        // The entry is created only by a counted trial, so Trials is at least 1 when the means are
        // taken below.
        Adjusted& sum = sums[trial.Participant];
        sum.Matched += static_cast<double>(trial.LeftDiameter);
        // The percentage is taken per trial and then averaged: left 190 against right 200 adds 5.
        sum.Illusion += (right - static_cast<double>(trial.LeftDiameter)) / right * 100.0;
        ++sum.Trials;
    }
    for (auto& [participant, sum] : sums) {
        sum.Matched /= sum.Trials;
        sum.Illusion /= sum.Trials;
    }
    return sums;
}

// Pairs only participants who have both a fit and adjustment trials in this condition; the others
// are passed over. An illusion of 6 % by forced choice and 5 % by adjustment gives a difference of
// 1.
MethodComparison Compare(const std::string& condition, const std::vector<ParticipantFit>& fits,
                         const std::vector<Trial>& adjustment) {
    MethodComparison comparison;
    comparison.Condition = condition;
    const std::map<std::string, Adjusted> adjusted = AdjustmentMeans(adjustment, condition);
    std::vector<double> differences;
    for (const ParticipantFit& fit : fits) {
        const auto found = adjusted.find(fit.Participant);
        if (found == adjusted.end())
            continue;
        const Adjusted& mean = found->second;
        comparison.Pairs.push_back(
            {fit.Participant, condition, mean.Illusion, fit.Illusion, mean.Matched, fit.Matched});
        differences.push_back(fit.Illusion - mean.Illusion);
    }
    comparison.Difference = Describe(differences);
    if (comparison.Difference)
        comparison.Test = TestAgainstZero(*comparison.Difference);
    return comparison;
}

} // namespace

// The PSE is an offset in radius, hence the factor 2: a reference of 200 and a PSE of -5 give 190.
double MatchedDiameter(double referenceDiameter, double pse) {
    return referenceDiameter + 2 * pse;
}

// The sign is turned so that a smaller matched diameter counts as a positive illusion: 200 and -5
// give 5 %. The reference must not be 0.
double IllusionPercent(double referenceDiameter, double pse) {
    return -2 * pse / referenceDiameter * 100.0;
}

double Jnd(Sigmoid function, double sigma) {
    return std::abs(sigma) * SigmoidQuartile(function);
}

namespace {

ChoiceSummary Summarize(const std::vector<ChoiceTrial>& answers,
                        const std::vector<Trial>& adjustment, const ChoiceFitOptions& options,
                        BootstrapCache* cache) {
    ChoiceSummary summary;
    summary.Options = options;
    const std::vector<std::string> conditions = ConditionsOf(answers);
    summary.Shape.Choice = true;
    // Answers without a design all carry the empty condition, so an empty first name means there
    // are no named conditions.
    summary.Shape.Designed = !conditions.empty() && !conditions.front().empty();
    for (const AnswerGroup& group : GroupAnswers(answers, conditions))
        summary.Groups.push_back(SummarizeGroup(group, options, cache));
    for (const std::string& condition : conditions) {
        const std::vector<ParticipantFit> fits = FitParticipants(answers, condition, options.Fit);
        summary.Pooled.push_back(Pool(condition, fits));
        // Given adjustment trials, every condition gets a comparison, even one that ends up
        // without pairs.
        if (!adjustment.empty())
            summary.Comparisons.push_back(Compare(condition, fits, adjustment));
    }
    return summary;
}

} // namespace

ChoiceSummary SummarizeChoices(const std::vector<ChoiceTrial>& answers,
                               const std::vector<Trial>& adjustment,
                               const ChoiceFitOptions& options) {
    return Summarize(answers, adjustment, options, nullptr);
}

ChoiceSummary SummarizeChoices(const std::vector<ChoiceTrial>& answers,
                               const std::vector<Trial>& adjustment,
                               const ChoiceFitOptions& options, BootstrapCache& cache) {
    ChoiceSummary summary = Summarize(answers, adjustment, options, &cache);
    // Only after all groups have asked for their figures; any earlier, and figures still needed
    // would be dropped and bootstrapped again.
    cache.EndSummary();
    return summary;
}

std::optional<BootstrapFigures> BootstrapCache::Figures(const std::vector<LevelCounts>& counts,
                                                        const Fit& fit,
                                                        const ChoiceFitOptions& options) {
    const auto asked =
        std::make_tuple(static_cast<int>(options.Fit.Function), options.Fit.FixedLapse,
                        options.BootstrapSamples, options.BootstrapSeed);
    // Also true on the first call, when options_ is empty. Any option that changes the figures
    // must be part of this tuple, or stale figures would be returned.
    if (options_ != asked) {
        kept_.clear();
        asked_.clear();
        options_ = asked;
    }
    // The fit is not in the key, because the caller derives it from these same counts and options;
    // a fit from elsewhere would be answered with the wrong figures.
    Key key;
    for (const LevelCounts& level : counts)
        key.emplace_back(level.Level, level.Trials, level.Larger);
    // Groups with equal counts within one summary share a single bootstrap. An empty result is
    // remembered like any other.
    if (const auto found = asked_.find(key); found != asked_.end())
        return found->second;
    const auto kept = kept_.find(key);
    const std::optional<BootstrapFigures> figures =
        kept != kept_.end() ? kept->second
                            : BootstrapFit(counts, fit, options.Fit, options.BootstrapSamples,
                                           options.BootstrapSeed);
    asked_.emplace(std::move(key), figures);
    return figures;
}

void BootstrapCache::EndSummary() {
    // What was asked for becomes what is kept, and the rest is dropped. A moved-from map has no
    // specified content, hence the clear. A second call with no request in between empties the
    // cache.
    kept_ = std::move(asked_);
    asked_.clear();
}

} // namespace report
