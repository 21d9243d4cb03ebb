#pragma once
// A class's trials with their groups and figures: what every output of the
// report (the formats, the plot, the merged file, the results window) is
// made from.
#include "ClassRecords.h"
#include "Grouping.h"
#include "Summary.h"

namespace report {

struct ClassFigures {
    explicit ClassFigures(ClassRecords records);
    // The groups point into Records' trials.
    ClassFigures(const ClassFigures&) = delete;
    ClassFigures& operator=(const ClassFigures&) = delete;

    const ClassRecords Records;
    const std::vector<Group> Groups;
    const ClassSummary Summary;
};

// Whether `trials` hold one that is not practice: the report has no figure
// of a class without one.
bool HasCountedTrial(const std::vector<Trial>& trials);

// The same for forced-choice answers: without one, no fit.
bool HasCountedAnswer(const std::vector<ChoiceTrial>& answers);

} // namespace report
