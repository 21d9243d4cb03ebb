#include "TextWriting.h"

#include "TerminalWidth.h"

#include <algorithm>

namespace report {

std::string Bracketed(const std::vector<Field>& fields, const std::string& low,
                      const std::string& high) {
    const std::string from = Shown(fields, low);
    if (from == "-")
        return from;
    // Appended in turn: "[" + a temporary is a string inserted at its front,
    // which GCC 12 warns of wrongly (-Wrestrict).
    std::string interval = "[";
    interval.append(from).append(", ").append(Shown(fields, high)).append("]");
    return interval;
}

// Labels left-aligned, figures right-aligned, in a terminal's columns.
std::string Aligned(const std::vector<Row>& rows, std::size_t labels) {
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], TerminalWidth(row[i]));
    std::string text;
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string pad(widths[i] - TerminalWidth(row[i]), ' ');
            line += (i ? "  " : "") + (i < labels ? row[i] + pad : pad + row[i]);
        }
        text += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    }
    return text;
}

} // namespace report
