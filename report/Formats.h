#pragma once
// A class summary printed for people (an aligned table), spreadsheets (CSV)
// and scripts (JSON). The same fields and precision in each.
#include "Fields.h"
#include "Summary.h"

#include <optional>
#include <string>
#include <utility>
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

// Rows of fields, each under its kind ("participant", ...).
using KindRows = std::vector<std::pair<std::string, std::vector<Field>>>;

// The table of `rows` under the keys of `kinds` in the order they come.
SummaryTable TableOfRows(const std::vector<std::vector<Field>>& kinds, const KindRows& rows);

// `table` as CSV: the header, then each row, an undefined figure empty.
std::string CsvOf(const SummaryTable& table);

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
