/*
 * Turns one finished trial into a line of CSV text. FormatRow places each fixed value by its
 * column's name, so record::Columns alone decides the order in the file, then appends the optional
 * cells. Every cell passes through Cell on its way into the row, so values are stored unquoted
 * until then.
 */
#include "TrialRecord.h"

#include "RecordColumns.h"

#include <array>
#include <cstdio>

namespace session {

std::string Cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    // Inner quotes are doubled: a,"b" becomes "a,""b""".
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string MmCell(double mmPerPixel) {
    if (mmPerPixel <= 0)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", mmPerPixel);
    return text;
}

// Civil time from the calendar alone, with no system call: the same on
// every platform (Windows has no gmtime_r).
std::string UtcMilliseconds(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the time of day non-negative before 1970 too: -1 ms
    // falls on day -1 with 86399999 ms left, giving 23:59:59.999.
    const auto millis = floor<milliseconds>(time);
    const auto day = floor<days>(millis);
    const year_month_day date(day);
    const hh_mm_ss clock(millis - day);
    char text[64];
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
        static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

std::string FormatRow(const TrialRecord& trial) {
    using record::ColumnIndex;
    // A column that gets no value below stays an empty cell, so the later ones keep their places.
    std::array<std::string, record::Columns.size()> cells;
    cells[ColumnIndex("participant")] = trial.Participant;
    cells[ColumnIndex("session")] = trial.Session;
    cells[ColumnIndex("trial")] = std::to_string(trial.Trial);
    cells[ColumnIndex("practice")] = std::string(1, trial.Practice ? '1' : '0');
    cells[ColumnIndex("started_at")] = UtcMilliseconds(trial.StartedAt);
    cells[ColumnIndex("response_ms")] = std::to_string(trial.ResponseMs);
    cells[ColumnIndex("start_offset")] = std::to_string(trial.StartOffset);
    cells[ColumnIndex("final_offset")] = std::to_string(trial.FinalOffset);
    cells[ColumnIndex("left_diameter_px")] = std::to_string(trial.LeftDiameter);
    cells[ColumnIndex("right_diameter_px")] = std::to_string(trial.RightDiameter);
    cells[ColumnIndex("presses_smaller")] = std::to_string(trial.PressesSmaller);
    cells[ColumnIndex("presses_larger")] = std::to_string(trial.PressesLarger);
    cells[ColumnIndex("presses_refused")] = std::to_string(trial.PressesRefused);
    cells[ColumnIndex("client_width")] = std::to_string(trial.ClientWidth);
    cells[ColumnIndex("client_height")] = std::to_string(trial.ClientHeight);
    cells[ColumnIndex("screen_dpi")] = std::to_string(trial.ScreenDpi);
    cells[ColumnIndex("mm_per_px")] = MmCell(trial.MmPerPixel);
    cells[ColumnIndex("platform")] = trial.Platform;
    // No seed gives an empty cell, which stays distinct from a seed of 0.
    cells[ColumnIndex("seed")] = trial.Seed ? std::to_string(*trial.Seed) : std::string();
    cells[ColumnIndex("version")] = trial.Version;
    // The first cell stands outside the loop so that commas come only between cells.
    std::string row = Cell(cells[0]);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        row += ',';
        row += Cell(cells[i]);
    }
    // The number of design cells is not checked here; it must match the design columns, or the
    // viewing distance lands under the wrong heading.
    for (const std::string& cell : trial.DesignCells) {
        row += ',';
        row += Cell(cell);
    }
    // A distance that is set but empty still adds a cell, while an unset one adds none, so all
    // rows of a file must agree on whether it is set.
    if (trial.ViewingDistanceCm) {
        row += ',';
        row += Cell(*trial.ViewingDistanceCm);
    }
    return row + "\n";
}

} // namespace session
