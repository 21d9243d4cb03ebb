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

// A forced-choice record, a kind of its own: one row per answer. The
// identity and screen columns of an adjustment record, then what the
// procedure chose and what was answered. test_offset is the adjustable
// central radius minus the reference one, in pixels; answer is "left" or
// "right", the side whose central circle looked larger; staircase is "above"
// or "below" in a staircase session and empty otherwise; reversal is 1 where
// the staircase turned. exposure_ms is the exposure asked for and shown_ms
// the time the figures were on the screen, both empty without a limit. The
// psi columns hold the posterior's PSE (as a test offset, px) and its 95 %
// interval after the answer, empty for the other procedures. stop_reversals
// and stop_max_trials are a staircase's stopping rule: each staircase stops
// at that many reversals, the session at that many trials, whichever comes
// first; on every row of a staircase and empty for the others. A designed
// session adds the design's columns, then the viewing distance where given,
// as an adjustment record does.
inline constexpr std::array<std::string_view, 27> ChoiceColumns = {
    "participant",      "session",           "trial",           "practice",
    "started_at",       "response_ms",       "client_width",    "client_height",
    "screen_dpi",       "mm_per_px",         "platform",        "seed",
    "version",          "procedure",         "staircase",       "test_offset",
    "left_diameter_px", "right_diameter_px", "answer",          "reversal",
    "exposure_ms",      "shown_ms",          "psi_pse",         "psi_pse_low",
    "psi_pse_high",     "stop_reversals",    "stop_max_trials",
};

// The position of a forced-choice column by name.
constexpr std::size_t ChoiceColumnIndex(std::string_view name) {
    for (std::size_t i = 0; i < ChoiceColumns.size(); ++i)
        if (ChoiceColumns[i] == name)
            return i;
    throw "no such forced-choice record column";
}

// `columns`, then the design's and the viewing distance where the session
// records them, as a header line without its line end.
template <std::size_t N>
std::string JoinHeader(const std::array<std::string_view, N>& columns, bool designed,
                       bool viewingDistance) {
    std::string line;
    const auto add = [&line](std::string_view name) {
        if (!line.empty())
            line += ',';
        line += name;
    };
    for (std::string_view name : columns)
        add(name);
    if (designed) {
        for (std::string_view name : DesignColumns)
            add(name);
    }
    if (viewingDistance)
        add(ViewingDistanceColumn);
    return line;
}

// The header line of an adjustment record, without its line end.
inline std::string HeaderLine(bool designed = false, bool viewingDistance = false) {
    return JoinHeader(Columns, designed, viewingDistance);
}

// The header line of a forced-choice record, without its line end.
inline std::string ChoiceHeaderLine(bool designed = false, bool viewingDistance = false) {
    return JoinHeader(ChoiceColumns, designed, viewingDistance);
}

} // namespace record
