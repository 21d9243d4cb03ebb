#pragma once
// The figures of a class: per participant, session and condition over the
// trials that are not practice, and pooled over participants, per condition
// where the records name conditions.
#include "ConditionTests.h"
#include "Grouping.h"
#include "RecordShape.h"
#include "Sample.h"

#include <optional>
#include <string>
#include <vector>

namespace report {

// Diameters in millimetres and in degrees of visual angle: only where every
// trial counted records both its screen's millimetres per pixel and the
// viewing distance.
struct SizeFigures {
    std::optional<SampleFigures> LeftMm;
    std::optional<SampleFigures> LeftDeg;
    std::optional<double> RightMm;
    std::optional<double> RightDeg;
};

struct GroupSummary {
    std::string Participant;
    std::string Session;
    std::string Condition;
    std::size_t Trials = 0;                    // not practice; the figures below are over these
    std::optional<SampleFigures> LeftDiameter; // its mean is the point of subjective equality
    std::optional<double> RightDiameter;       // the mean, should the window have changed size
    // (right - left) / right x 100 per trial: above 0 when the left circle
    // was set smaller than the right one.
    std::optional<SampleFigures> Illusion;
    std::optional<double> IllusionStartedBelow; // mean over trials with start_offset < 0
    std::optional<double> IllusionStartedAbove; // and with start_offset > 0
    SizeFigures Sizes;
};

// One value per participant (over all their sessions), then the figures of
// those values.
struct PooledSummary {
    std::string Condition;
    std::size_t Participants = 0; // with at least one trial that is not practice
    std::size_t Trials = 0;
    std::optional<SampleFigures> LeftDiameter;
    std::optional<double> RightDiameter;
    std::optional<SampleFigures> Illusion;
    std::optional<double> IllusionStartedBelow; // mean over participants who have such trials
    std::optional<double> IllusionStartedAbove;
    std::optional<TTest> IllusionTest; // the illusion against zero
    SizeFigures Sizes;                 // where every participant's are defined
};

struct ClassSummary {
    // Designed: the records name conditions. ViewingDistance: some record
    // gives one, so the sizes in millimetres and degrees are reported.
    RecordShape Shape;
    std::vector<GroupSummary> Groups; // in GroupTrials' order
    // One per condition, in ConditionOrder; one over everything in records
    // without conditions.
    std::vector<PooledSummary> Pooled;
    ConditionTests Tests; // records with conditions only
};

// `conditions`: ConditionOrder of the trials grouped.
ClassSummary Summarize(const std::vector<Group>& groups,
                       const std::vector<std::string>& conditions);

} // namespace report
