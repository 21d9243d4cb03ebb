/*
 * Keeps the first figure met for each condition and compares further trials of that condition with
 * it. Add gathers a call's new conditions apart and merges them only when all its trials have
 * passed, so a clash leaves the known figures as they were.
 */
#include "ConditionFigures.h"

#include "session/RecordColumns.h"
#include "translations/Translate.h"

namespace report {

namespace {

// The design's columns after the condition: the figure's parameters.
std::vector<std::string> Figure(const Trial& trial) {
    // The cells are the common columns, then the condition, then the other design columns: hence
    // one more to skip and one fewer to copy.
    const auto first = trial.Cells.begin() + record::Columns.size() + 1;
    return {first, first + (record::DesignColumns.size() - 1)};
}

} // namespace

std::optional<InputError> ConditionFigures::Add(const std::vector<Trial>& trials) {
    std::map<std::string, First> added;
    for (const Trial& trial : trials) {
        if (trial.Condition.empty())
            continue;
        auto found = first_.find(trial.Condition);
        // try_emplace keeps an entry made earlier in this call, so the comparison is with the
        // condition's first trial.
        if (found == first_.end())
            found = added.try_emplace(trial.Condition, First{Figure(trial), trial.Where}).first;
        if (found->second.Figure != Figure(trial))
            return InputError{text::Fill(
                text::translate("ptalvik-report", "%1: condition '%2' with another figure than at "
                                                  "%3 (two designs that name their conditions "
                                                  "alike?)"),
                {trial.Where, trial.Condition, found->second.Where})};
    }
    first_.merge(added);
    return std::nullopt;
}

std::optional<InputError> ConditionFigureClash(const std::vector<Trial>& trials) {
    return ConditionFigures().Add(trials);
}

} // namespace report
