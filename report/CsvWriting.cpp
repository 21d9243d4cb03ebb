/*
 * Makes a text fit for a cell in two steps: SpreadsheetText marks what would run as a formula,
 * then CsvCell quotes the marked text where CSV needs it. CsvLine joins such cells.
 */
#include "CsvWriting.h"

#include <regex>

namespace report {

namespace {

bool RunsAsFormula(std::string_view text) {
    // -3.5 matches and stays a number, while -1e5 does not and gets the apostrophe.
    static const std::regex number(R"([+-]?[0-9]+(\.[0-9]+)?)");
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos &&
           !std::regex_match(text.begin(), text.end(), number);
}

} // namespace

std::string SpreadsheetText(std::string_view text) {
    std::string cell = RunsAsFormula(text) ? "'" : "";
    return cell += text;
}

std::string CsvCell(std::string_view text) {
    const std::string cell = SpreadsheetText(text);
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        quoted += c;
        // Quotes within a quoted cell are doubled: a"b is written "a""b".
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += ',';
        line += CsvCell(cells[i]);
    }
    return line + '\n';
}

} // namespace report
