/*
 * Turns one answer into a line of comma-separated text. FormatChoiceRow places the fixed columns
 * by name, then appends the design's cells and the viewing distance, and joins them all in one
 * pass. An optional figure that is absent leaves its fixed column empty, so that the columns after
 * it keep their place.
 */
#include "ChoiceRecord.h"

#include "RecordColumns.h"
#include "TrialRecord.h"

#include <array>
#include <cstdio>

namespace session {

namespace {

// Enough digits that a reader gets back the posterior's figure to a
// thousandth of a pixel.
std::string Decimal(double value) {
    // Rounds to three places, so 12.34567 becomes "12.346". A figure too long for the buffer is
    // cut at 31 characters, not written past its end.
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

} // namespace

std::string FormatChoiceRow(const ChoiceRecord& answer) {
    using record::ChoiceColumnIndex;
    // The cells start as empty strings, and the index looked up by name decides where a value
    // lands, so the order of the calls below does not matter.
    std::array<std::string, record::ChoiceColumns.size()> cells;
    const auto set = [&cells](std::string_view name, std::string value) {
        cells[ChoiceColumnIndex(name)] = std::move(value);
    };
    set("participant", answer.Participant);
    set("session", answer.Session);
    set("trial", std::to_string(answer.Trial));
    set("practice", answer.Practice ? "1" : "0");
    set("started_at", UtcMilliseconds(answer.StartedAt));
    set("response_ms", std::to_string(answer.ResponseMs));
    set("client_width", std::to_string(answer.ClientWidth));
    set("client_height", std::to_string(answer.ClientHeight));
    set("screen_dpi", std::to_string(answer.ScreenDpi));
    set("mm_per_px", MmCell(answer.MmPerPixel));
    set("platform", answer.Platform);
    set("seed", std::to_string(answer.Seed));
    set("version", answer.Version);
    set("procedure", answer.Procedure);
    set("staircase", answer.Staircase);
    set("test_offset", std::to_string(answer.TestOffset));
    set("left_diameter_px", std::to_string(answer.LeftDiameter));
    set("right_diameter_px", std::to_string(answer.RightDiameter));
    set("answer", answer.AnsweredLeft ? "left" : "right");
    set("reversal", answer.Reversal ? "1" : "0");
    if (answer.ExposureMs)
        set("exposure_ms", std::to_string(*answer.ExposureMs));
    if (answer.ShownMs)
        set("shown_ms", std::to_string(*answer.ShownMs));
    if (answer.Estimate) {
        set("psi_pse", Decimal(answer.Estimate->Pse));
        set("psi_pse_low", Decimal(answer.Estimate->Low));
        set("psi_pse_high", Decimal(answer.Estimate->High));
    }
    if (answer.StopReversals)
        set("stop_reversals", std::to_string(*answer.StopReversals));
    if (answer.StopMaxTrials)
        set("stop_max_trials", std::to_string(*answer.StopMaxTrials));
    // Unlike the fixed columns, these two parts leave no empty cells when absent, so they must be
    // present exactly when the header line has their columns.
    std::vector<std::string> all(cells.begin(), cells.end());
    all.insert(all.end(), answer.DesignCells.begin(), answer.DesignCells.end());
    if (answer.ViewingDistanceCm)
        all.push_back(*answer.ViewingDistanceCm);
    std::string row;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0)
            row += ',';
        row += Cell(all[i]);
    }
    row += '\n';
    return row;
}

} // namespace session
