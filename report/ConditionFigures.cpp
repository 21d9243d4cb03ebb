/*
 * Makes one pass over the trials, keeps the first trial of each named condition and compares the
 * figure cells of later ones with it. Cells are compared as text, so "1.0" and "1" count as
 * different figures.
 */
#include "ConditionFigures.h"

#include "session/RecordColumns.h"
#include "translations/Translate.h"

#include <map>

namespace report {

namespace {

// The design's columns after the condition: the figure's parameters.
std::vector<std::string> Figure(const Trial& trial) {
    // The cells run record::Columns, then the condition, then the remaining design columns. The +
    // 1 steps over the condition, and the - 1 below leaves it out of the count, so the row must
    // hold all the design columns.
    const auto first = trial.Cells.begin() + record::Columns.size() + 1;
    return {first, first + (record::DesignColumns.size() - 1)};
}

} // namespace

std::optional<InputError> ConditionFigureClash(const std::vector<Trial>& trials) {
    std::map<std::string, const Trial*> first;
    for (const Trial& trial : trials) {
        if (trial.Condition.empty())
            continue;
        // try_emplace leaves an existing entry alone, so the reference stays the condition's first
        // trial.
        const auto [found, added] = first.try_emplace(trial.Condition, &trial);
        if (!added && Figure(*found->second) != Figure(trial))
            return InputError{text::Fill(
                text::translate("ptalvik-report", "%1: condition '%2' with another figure than at "
                                                  "%3 (two designs that name their conditions "
                                                  "alike?)"),
                {trial.Where, trial.Condition, found->second->Where})};
    }
    return std::nullopt;
}

} // namespace report
