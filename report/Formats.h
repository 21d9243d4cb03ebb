#pragma once
// A class summary printed for people (an aligned table), spreadsheets (CSV)
// and scripts (JSON). The same fields and precision in each.
#include "Summary.h"

#include <optional>
#include <string>
#include <vector>

namespace report {

// The rows of CsvTable below before they are CSV: the keys ("row" first),
// then per row its kind and the figures, none where a figure is not
// defined.
struct SummaryTable {
    std::vector<std::string> Header;
    std::vector<bool> TextColumns; // per key: labels, not numbers
    std::vector<std::vector<std::optional<std::string>>> Rows;
};

SummaryTable TableOf(const ClassSummary& summary);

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
