#pragma once
// The figures of a summary as named, printed fields: the one place that
// names them and sets their precision, for every output format.
#include "Summary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct Field {
    std::string_view Key;
    std::optional<std::string> Value; // none: the figure is not defined
    bool IsText = false;              // a label, not a number
};

// participant, session, the condition in records with conditions, trials,
// then the figures, then the sizes in millimetres and degrees where the
// records give a viewing distance.
std::vector<Field> GroupFields(const GroupSummary& group, RecordShape shape);

// The condition where there are conditions, participants, trials, the same
// figures over participants' means, then t, df and p.
std::vector<Field> PooledFields(const PooledSummary& pooled, RecordShape shape);

// participants, conditions, F, df_conditions, df_error, p.
std::vector<Field> AnovaFields(const ConditionAnova& anova);

// condition, against ("control"), participants, the mean difference with its
// SD and 95 % interval, then t, df and p.
std::vector<Field> ControlComparisonFields(const ControlComparison& comparison);

// The value of `key` in `fields`, or "-" where it is missing or not defined.
std::string Shown(const std::vector<Field>& fields, std::string_view key);

} // namespace report
