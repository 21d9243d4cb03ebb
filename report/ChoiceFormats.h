#pragma once
// The report of a class with forced-choice records, in the three formats:
// the adjustment's figures as Formats.h prints them where there are
// adjustment trials, then the forced choice's and the comparison of the two
// methods.
#include "ChoiceSummary.h"
#include "Formats.h"
#include "Summary.h"

#include <string>

namespace report {

// `adjustment` null where the records hold no adjustment trials.
std::string ChoiceTextReport(const ClassSummary* adjustment, const ChoiceSummary& choice);

// One header over every kind of row: the adjustment's, then "choice" (per
// participant, session and condition), "choice_pooled", "methods" (a
// participant's two illusions) and "methods_paired_t".
std::string ChoiceCsvReport(const ClassSummary* adjustment, const ChoiceSummary& choice);

// Those rows before they are CSV.
SummaryTable ChoiceTableOf(const ClassSummary* adjustment, const ChoiceSummary& choice);

// The adjustment's members, then "forced_choice": {"participants": [...],
// "pooled": [...], "method_comparison": {"participants": [...],
// "paired_t_tests": [...]}}.
std::string ChoiceJsonReport(const ClassSummary* adjustment, const ChoiceSummary& choice);

} // namespace report
