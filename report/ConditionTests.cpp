/*
 * Compares conditions within participants, from one map of condition means per participant. Each
 * test selects its own participants: the ANOVA needs a value in every condition, a paired
 * comparison just the two it compares, so their participant counts can differ.
 */
#include "ConditionTests.h"

#include <algorithm>

namespace report {

namespace {

ConditionAnova Anova(const std::vector<std::string>& conditions,
                     const std::vector<std::map<std::string, double>>& illusions) {
    std::vector<std::vector<double>> complete;
    for (const auto& participant : illusions) {
        // Comparing sizes is enough because a map's keys are unique and are expected to be among
        // the conditions; at() below throws if one is not.
        if (participant.size() != conditions.size())
            continue;
        std::vector<double> row;
        // Each row follows the order of the conditions, so that a column holds one condition
        // throughout.
        for (const std::string& condition : conditions)
            row.push_back(participant.at(condition));
        complete.push_back(std::move(row));
    }
    return {complete.size(), conditions.size(), RepeatedMeasuresAnova(complete)};
}

ControlComparison AgainstControl(const std::string& condition,
                                 const std::vector<std::map<std::string, double>>& illusions) {
    std::vector<double> differences;
    for (const auto& participant : illusions)
        if (participant.count(condition) && participant.count("control"))
            differences.push_back(participant.at(condition) - participant.at("control"));
    // Test starts empty and stays so where Describe gives no figures, for example when no
    // participant has both conditions.
    ControlComparison comparison{condition, differences.size(), Describe(differences), {}};
    if (comparison.Difference)
        comparison.Test = TestAgainstZero(*comparison.Difference);
    return comparison;
}

} // namespace

ConditionTests TestConditions(const std::vector<std::string>& conditions,
                              const std::vector<std::map<std::string, double>>& illusions) {
    ConditionTests tests{Anova(conditions, illusions), {}};
    if (std::find(conditions.begin(), conditions.end(), "control") != conditions.end())
        for (const std::string& condition : conditions)
            if (condition != "control")
                tests.AgainstControl.push_back(AgainstControl(condition, illusions));
    return tests;
}

} // namespace report
