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

// After those, in a session of a design: the trial's condition and its
// figure, each value as the design file wrote it (or the default's text).
inline constexpr std::array<std::string_view, 9> DesignColumns = {
    "condition",
    "reference_side",
    "reference_ring_count",
    "reference_ring_distance",
    "reference_ring_radius",
    "adjustable_ring_count",
    "adjustable_ring_gap",
    "adjustable_ring_radius",
    "base_radius_factor",
};

// The very last column, where the viewing distance was given.
inline constexpr std::string_view ViewingDistanceColumn = "viewing_distance_cm";

// The position of a column by name, so that readers and writers never count.
constexpr std::size_t ColumnIndex(std::string_view name) {
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i] == name)
            return i;
    throw "no such record column"; // a compile-time error where used in a constant
}

// The header line, without its line end: the 20 columns, then the design's
// and the viewing distance where the session records them.
inline std::string HeaderLine(bool designed = false, bool viewingDistance = false) {
    std::string line;
    const auto add = [&line](std::string_view name) {
        if (!line.empty())
            line += ',';
        line += name;
    };
    for (std::string_view name : Columns)
        add(name);
    if (designed) {
        for (std::string_view name : DesignColumns)
            add(name);
    }
    if (viewingDistance)
        add(ViewingDistanceColumn);
    return line;
}

} // namespace record
