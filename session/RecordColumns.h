#pragma once
// The columns of a record file, in the order they are written. Scripts and
// ptalvik-report rely on these names and this order: add a column only at the
// end, and never rename one.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace record {

inline constexpr std::array<std::string_view, 20> Columns = {
    "participant",
    "session",
    "trial",
    "practice",
    "started_at",
    "response_ms",
    "start_offset",
    "final_offset",
    "left_diameter_px",
    "right_diameter_px",
    "presses_smaller",
    "presses_larger",
    "presses_refused",
    "client_width",
    "client_height",
    "screen_dpi",
    "mm_per_px",
    "platform",
    "seed",
    "version",
};

// The position of a column by name, so that readers and writers never count.
constexpr std::size_t ColumnIndex(std::string_view name) {
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i] == name)
            return i;
    throw "no such record column"; // a compile-time error where used in a constant
}

// The header line, without its line end.
inline std::string HeaderLine() {
    std::string line;
    for (std::string_view name : Columns) {
        if (!line.empty())
            line += ',';
        line += name;
    }
    return line;
}

} // namespace record
