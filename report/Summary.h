#pragma once
// The figures of a class: per participant and session over the trials that
// are not practice, and pooled over participants.
#include "Grouping.h"
#include "Sample.h"

#include <optional>
#include <string>
#include <vector>

namespace report {

struct GroupSummary {
    std::string Participant;
    std::string Session;
    std::size_t Trials = 0;                    // not practice; the figures below are over these
    std::optional<SampleFigures> LeftDiameter; // its mean is the point of subjective equality
    std::optional<double> RightDiameter;       // the mean, should the window have changed size
    // (right - left) / right x 100 per trial: above 0 when the left circle
    // was set smaller than the right one.
    std::optional<SampleFigures> Illusion;
    std::optional<double> IllusionStartedBelow; // mean over trials with start_offset < 0
    std::optional<double> IllusionStartedAbove; // and with start_offset > 0
};

// One value per participant (over all their sessions), then the figures of
// those values.
struct PooledSummary {
    std::size_t Participants = 0; // with at least one trial that is not practice
    std::size_t Trials = 0;
    std::optional<SampleFigures> LeftDiameter;
    std::optional<double> RightDiameter;
    std::optional<SampleFigures> Illusion;
    std::optional<double> IllusionStartedBelow; // mean over participants who have such trials
    std::optional<double> IllusionStartedAbove;
    std::optional<TTest> IllusionTest; // the illusion against zero
};

struct ClassSummary {
    std::vector<GroupSummary> Groups; // in the order they first appear
    PooledSummary Pooled;
};

ClassSummary Summarize(const std::vector<Group>& groups);

} // namespace report
