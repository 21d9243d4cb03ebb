#pragma once
// The plot of a class with forced-choice records: the adjustment's chart on
// top where there are adjustment trials, then a row per participant, session
// and condition: the fitted function over the answers' proportions, and
// beside it, for a staircase or the psi method, the levels trial by trial.
#include "ChoiceSummary.h"
#include "ClassPlot.h"

#include <optional>

namespace report {

// `adjustment` null where there are no adjustment trials; `groups` are its.
QByteArray PlotWithChoices(const std::vector<Group>& groups, const ClassSummary* adjustment,
                           const ChoiceSummary& choice, PlotFormat format);

// The plot of a class as the report draws it: the adjustment's alone
// (`adjustment` not null), or with the forced choice's fits where `choice`
// has them.
QByteArray PlotOfClass(const std::vector<Group>& groups, const ClassSummary* adjustment,
                       const std::optional<ChoiceSummary>& choice, PlotFormat format);

} // namespace report
