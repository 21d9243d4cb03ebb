#pragma once
// A class summary printed for people (an aligned table), spreadsheets (CSV)
// and scripts (JSON). The same fields and precision in each.
#include "Summary.h"

#include <string>

namespace report {

std::string TextTable(const ClassSummary& summary);

// A header, one row per participant, session and condition ("participant"
// in column `row`), then the pooled rows ("pooled"), one per condition; with
// conditions, then the ANOVA ("anova") and the paired t tests ("paired_t").
// An undefined figure is empty.
std::string CsvTable(const ClassSummary& summary);

// {"participants": [{...}, ...], "pooled": {...}}; with conditions,
// {"participants": [...], "conditions": [...], "anova": {...},
// "paired_t_tests": [...]}. An undefined figure is null.
std::string JsonDocument(const ClassSummary& summary);

} // namespace report
