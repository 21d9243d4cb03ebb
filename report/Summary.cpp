#include "Summary.h"

#include <map>

namespace report {

namespace {

double IllusionPercent(const Trial& trial) {
    const double right = static_cast<double>(trial.RightDiameter);
    return (right - static_cast<double>(trial.LeftDiameter)) / right * 100.0;
}

std::optional<double> MeanOf(const std::vector<double>& values) {
    const std::optional<SampleFigures> figures = Describe(values);
    return figures ? std::optional<double>(figures->Mean) : std::nullopt;
}

struct Measures {
    std::vector<double> Left, Right, Illusion, Below, Above;
};

Measures Measure(const std::vector<const Trial*>& trials) {
    Measures measures;
    for (const Trial* trial : trials) {
        if (trial->Practice)
            continue;
        const double illusion = IllusionPercent(*trial);
        measures.Left.push_back(static_cast<double>(trial->LeftDiameter));
        measures.Right.push_back(static_cast<double>(trial->RightDiameter));
        measures.Illusion.push_back(illusion);
        if (trial->StartOffset < 0)
            measures.Below.push_back(illusion);
        if (trial->StartOffset > 0)
            measures.Above.push_back(illusion);
    }
    return measures;
}

GroupSummary SummarizeTrials(const std::string& participant, const std::string& session,
                             const std::vector<const Trial*>& trials) {
    const Measures m = Measure(trials);
    return GroupSummary{participant,      session,         m.Left.size(),
                        Describe(m.Left), MeanOf(m.Right), Describe(m.Illusion),
                        MeanOf(m.Below),  MeanOf(m.Above)};
}

PooledSummary Pool(const std::vector<GroupSummary>& participants) {
    Measures means;
    PooledSummary pooled;
    for (const GroupSummary& one : participants) {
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
    }
    pooled.LeftDiameter = Describe(means.Left);
    pooled.RightDiameter = MeanOf(means.Right);
    pooled.Illusion = Describe(means.Illusion);
    pooled.IllusionStartedBelow = MeanOf(means.Below);
    pooled.IllusionStartedAbove = MeanOf(means.Above);
    if (pooled.Illusion)
        pooled.IllusionTest = TestAgainstZero(*pooled.Illusion);
    return pooled;
}

} // namespace

ClassSummary Summarize(const std::vector<Group>& groups) {
    ClassSummary summary;
    std::vector<std::string> participants;
    std::map<std::string, std::vector<const Trial*>> trialsOf;
    for (const Group& group : groups) {
        summary.Groups.push_back(SummarizeTrials(group.Participant, group.Session, group.Trials));
        auto& trials = trialsOf[group.Participant];
        if (trials.empty())
            participants.push_back(group.Participant);
        trials.insert(trials.end(), group.Trials.begin(), group.Trials.end());
    }
    std::vector<GroupSummary> perParticipant;
    for (const std::string& participant : participants)
        perParticipant.push_back(SummarizeTrials(participant, {}, trialsOf[participant]));
    summary.Pooled = Pool(perParticipant);
    return summary;
}

} // namespace report
