#pragma once
// A class summary printed for people (an aligned table), spreadsheets (CSV)
// and scripts (JSON). The same fields and precision in each.
#include "Summary.h"

#include <string>

namespace report {

std::string TextTable(const ClassSummary& summary);

// A header, one row per participant and session ("participant" in column
// `row`), then the pooled row ("pooled"); an undefined figure is empty.
std::string CsvTable(const ClassSummary& summary);

// {"participants": [{...}, ...], "pooled": {...}}; an undefined figure is null.
std::string JsonDocument(const ClassSummary& summary);

} // namespace report
