#pragma once
// The illusion compared between conditions, over participants: a
// repeated-measures ANOVA over every condition, and a paired t test of each
// condition against the one named "control".
#include "RepeatedMeasures.h"
#include "Sample.h"

#include <map>
#include <string>
#include <vector>

namespace report {

struct ConditionAnova {
    std::size_t Participants = 0; // those with trials in every condition: the others are left out
    std::size_t Conditions = 0;
    std::optional<FTest> Test;
};

struct ControlComparison {
    std::string Condition;
    std::size_t Participants = 0;            // with trials in both
    std::optional<SampleFigures> Difference; // the condition's illusion less the control's
    std::optional<TTest> Test;               // the difference against 0
};

struct ConditionTests {
    ConditionAnova Anova;
    std::vector<ControlComparison> AgainstControl; // empty without a "control" condition
};

// `illusions`: per participant, the mean illusion in each condition they
// have trials in. `conditions` in ConditionOrder.
ConditionTests TestConditions(const std::vector<std::string>& conditions,
                              const std::vector<std::map<std::string, double>>& illusions);

} // namespace report
