/*
 * Bundles a class's records with the groups and summary derived from them, and tells whether any
 * trial or answer is not practice.
 */
#include "ClassFigures.h"

#include <algorithm>

namespace report {

// `records` is moved from, so the later members read Records, which must be initialised first,
// then Groups, then Summary.
ClassFigures::ClassFigures(ClassRecords records)
    : Records(std::move(records)), Groups(GroupTrials(Records.Trials)),
      Summary(Summarize(Groups, ConditionOrder(Records.Trials))) {}

bool HasCountedTrial(const std::vector<Trial>& trials) {
    return std::any_of(trials.begin(), trials.end(),
                       [](const Trial& trial) { return !trial.Practice; });
}

bool HasCountedAnswer(const std::vector<ChoiceTrial>& answers) {
    return std::any_of(answers.begin(), answers.end(),
                       [](const ChoiceTrial& answer) { return !answer.Practice; });
}

} // namespace report
