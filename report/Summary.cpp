/*
 * Works out a class's figures in two stages. Trials that are not practice are gathered into
 * Measures and described per group; then each participant's groups are merged over sessions and
 * summarised again, and the means of those summaries are pooled per condition. Participants
 * therefore weigh the same in the pooled figures however many trials they did. The tests between
 * conditions start from the same merged groups.
 */
#include "Summary.h"

#include "VisualAngle.h"

#include <algorithm>
#include <map>

namespace report {

namespace {

// Left 180 and right 200 give (200 - 180) / 200 x 100 = 10 %.
double IllusionPercent(const Trial& trial) {
    const double right = static_cast<double>(trial.RightDiameter);
    return (right - static_cast<double>(trial.LeftDiameter)) / right * 100.0;
}

std::optional<double> MeanOf(const std::vector<double>& values) {
    const std::optional<SampleFigures> figures = Describe(values);
    return figures ? std::optional<double>(figures->Mean) : std::nullopt;
}

// Serves both stages: it holds one value per trial in Measure and one per participant in Pool.
struct Measures {
    std::vector<double> Left, Right, Illusion, Below, Above;
    std::vector<double> LeftMm, LeftDeg, RightMm, RightDeg;
    bool Sized = true; // every value has its millimetres and degrees
};

// A trial lacking either figure marks the whole set as unsized, so no size is reported from just
// part of the trials. The four vectors are filled together and stay equally long.
void AddSizes(const Trial& trial, Measures& measures) {
    if (!trial.MmPerPx || !trial.ViewingDistanceCm) {
        measures.Sized = false;
        return;
    }
    // Centimetres to millimetres, the unit of the diameters passed with it.
    const double distanceMm = *trial.ViewingDistanceCm * 10;
    const double left = static_cast<double>(trial.LeftDiameter) * *trial.MmPerPx;
    const double right = static_cast<double>(trial.RightDiameter) * *trial.MmPerPx;
    measures.LeftMm.push_back(left);
    measures.LeftDeg.push_back(VisualAngleDeg(left, distanceMm));
    measures.RightMm.push_back(right);
    measures.RightDeg.push_back(VisualAngleDeg(right, distanceMm));
}

Measures Measure(const std::vector<const Trial*>& trials) {
    Measures measures;
    for (const Trial* trial : trials) {
        if (trial->Practice)
            continue;
        const double illusion = IllusionPercent(*trial);
        measures.Left.push_back(static_cast<double>(trial->LeftDiameter));
        measures.Right.push_back(static_cast<double>(trial->RightDiameter));
        measures.Illusion.push_back(illusion);
        // A trial that starts at offset 0 counts in neither mean, though it does count in the
        // overall illusion.
        if (trial->StartOffset < 0)
            measures.Below.push_back(illusion);
        if (trial->StartOffset > 0)
            measures.Above.push_back(illusion);
        AddSizes(*trial, measures);
    }
    return measures;
}

SizeFigures Sizes(const Measures& m) {
    if (!m.Sized)
        return {};
    return {Describe(m.LeftMm), Describe(m.LeftDeg), MeanOf(m.RightMm), MeanOf(m.RightDeg)};
}

// Also used on groups merged by ByParticipant, whose Session stays empty. With practice trials
// alone the count is 0 and the figures are left out.
GroupSummary SummarizeTrials(const Group& group) {
    const Measures m = Measure(group.Trials);
    return GroupSummary{group.Participant, group.Session,   group.Condition,      m.Left.size(),
                        Describe(m.Left),  MeanOf(m.Right), Describe(m.Illusion), MeanOf(m.Below),
                        MeanOf(m.Above),   Sizes(m)};
}

// Takes means of means: a participant with ten trials averaging 4 % and one with two averaging 8 %
// pool to 6 %, not to the 4.67 % that the twelve trials would give.
PooledSummary Pool(const std::string& condition, const std::vector<GroupSummary>& participants) {
    Measures means;
    PooledSummary pooled;
    pooled.Condition = condition;
    for (const GroupSummary& one : participants) {
        // Someone with nothing but practice has no means, and the dereferences below depend on
        // their being skipped here.
        if (one.Trials == 0)
            continue;
        ++pooled.Participants;
        pooled.Trials += one.Trials;
        means.Left.push_back(one.LeftDiameter->Mean);
        means.Right.push_back(*one.RightDiameter);
        means.Illusion.push_back(one.Illusion->Mean);
        if (one.IllusionStartedBelow)
            means.Below.push_back(*one.IllusionStartedBelow);
        if (one.IllusionStartedAbove)
            means.Above.push_back(*one.IllusionStartedAbove);
        const SizeFigures& sizes = one.Sizes;
        // One participant without sizes leaves the whole condition without them.
        means.Sized = means.Sized && sizes.LeftMm;
        // LeftMm stands for all four: AddSizes fills them together, so the other three are set
        // when it is.
        if (sizes.LeftMm) {
            means.LeftMm.push_back(sizes.LeftMm->Mean);
            means.LeftDeg.push_back(sizes.LeftDeg->Mean);
            means.RightMm.push_back(*sizes.RightMm);
            means.RightDeg.push_back(*sizes.RightDeg);
        }
    }
    pooled.LeftDiameter = Describe(means.Left);
    pooled.RightDiameter = MeanOf(means.Right);
    pooled.Illusion = Describe(means.Illusion);
    pooled.IllusionStartedBelow = MeanOf(means.Below);
    pooled.IllusionStartedAbove = MeanOf(means.Above);
    // There is no illusion to test when no participant counted.
    if (pooled.Illusion)
        pooled.IllusionTest = TestAgainstZero(*pooled.Illusion);
    pooled.Sizes = Sizes(means);
    return pooled;
}

// Each participant's trials over all their sessions, per condition ("" in
// records without), participants in the order they first appear.
struct Participants {
    // The map is sorted by name, so the order of first appearance has to be kept beside it.
    std::vector<std::string> Order;
    std::map<std::string, std::map<std::string, Group>> Trials; // by participant, condition
};

Participants ByParticipant(const std::vector<Group>& groups) {
    Participants people;
    for (const Group& group : groups) {
        auto& conditions = people.Trials[group.Participant];
        // Empty means operator[] has just made the entry, as a condition is added below on every
        // visit. Each participant is thus listed once.
        if (conditions.empty())
            people.Order.push_back(group.Participant);
        Group& merged = conditions[group.Condition];
        merged.Participant = group.Participant;
        merged.Condition = group.Condition;
        // Copies pointers, not trials: the trials grouped must outlive this.
        merged.Trials.insert(merged.Trials.end(), group.Trials.begin(), group.Trials.end());
    }
    return people;
}

// Per participant, the mean illusion in each condition they have trials in.
std::vector<std::map<std::string, double>> Illusions(const Participants& people) {
    std::vector<std::map<std::string, double>> illusions;
    for (const std::string& participant : people.Order) {
        std::map<std::string, double> mine;
        // A condition in which the participant has only practice trials gives no illusion, and
        // gets no entry rather than a 0.
        for (const auto& [condition, group] : people.Trials.at(participant))
            if (const auto illusion = SummarizeTrials(group).Illusion)
                mine[condition] = illusion->Mean;
        illusions.push_back(std::move(mine));
    }
    return illusions;
}

bool AnyDistance(const std::vector<Group>& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const Group& group) {
        return std::any_of(group.Trials.begin(), group.Trials.end(),
                           [](const Trial* trial) { return trial->ViewingDistanceCm.has_value(); });
    });
}

} // namespace

ClassSummary Summarize(const std::vector<Group>& groups,
                       const std::vector<std::string>& conditions) {
    ClassSummary summary;
    // A single trial with a distance turns the size columns on for the class; groups that lack
    // sizes still leave theirs undefined.
    summary.Shape = {!conditions.empty(), AnyDistance(groups)};
    for (const Group& group : groups)
        summary.Groups.push_back(SummarizeTrials(group));
    const Participants people = ByParticipant(groups);
    // "" is the condition under which ByParticipant files the trials of records that name none, so
    // one pooled row covers them all.
    const std::vector<std::string> pooledOver =
        conditions.empty() ? std::vector<std::string>{""} : conditions;
    for (const std::string& condition : pooledOver) {
        std::vector<GroupSummary> perParticipant;
        for (const std::string& participant : people.Order) {
            const auto& mine = people.Trials.at(participant);
            // Not everyone need have trials in each condition; those who have none are left out of
            // its pool.
            if (const auto found = mine.find(condition); found != mine.end())
                perParticipant.push_back(SummarizeTrials(found->second));
        }
        summary.Pooled.push_back(Pool(condition, perParticipant));
    }
    if (summary.Shape.Designed)
        summary.Tests = TestConditions(conditions, Illusions(people));
    return summary;
}

} // namespace report
