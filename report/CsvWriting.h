#pragma once
// Cells and lines of CSV as RFC 4180 has them and spreadsheets open safely.
#include <string>
#include <string_view>
#include <vector>

namespace report {

// Quoted where it holds a comma, a quote or a line end. A text that a
// spreadsheet would run as a formula (=, +, -, @, a tab or carriage return
// first, and not a number) is written with a leading apostrophe, as
// spreadsheets themselves mark a text.
std::string CsvCell(std::string_view text);

// `text` with that apostrophe where it needs one, for a cell pasted into a
// spreadsheet in another form (tab-separated text).
std::string SpreadsheetText(std::string_view text);

// The cells joined by commas, with a "\n" line end.
std::string CsvLine(const std::vector<std::string>& cells);

} // namespace report
