#pragma once
// One answer of a forced-choice session as its record keeps it, and its row.
#include "Procedure.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace session {

struct ChoiceRecord {
    std::string Participant;
    std::string Session;
    int Trial = 0;
    bool Practice = false;                           // before the procedure, and none of its trials
    std::chrono::system_clock::time_point StartedAt; // the trial drawn
    std::int64_t ResponseMs = 0;                     // from then to the answer
    std::int32_t ClientWidth = 0;
    std::int32_t ClientHeight = 0;
    int ScreenDpi = 0;
    double MmPerPixel = 0;
    std::string Platform;
    std::uint32_t Seed = 0;
    std::string Version;
    std::string Procedure;
    std::string Staircase;
    std::int32_t TestOffset = 0;
    std::int32_t LeftDiameter = 0;
    std::int32_t RightDiameter = 0;
    bool AnsweredLeft = false;
    bool Reversal = false;
    std::optional<int> ExposureMs;
    std::optional<std::int64_t> ShownMs;
    std::optional<PseEstimate> Estimate;
    // A staircase's stopping rule, on each of its rows; none for the others.
    std::optional<int> StopReversals;
    std::optional<int> StopMaxTrials;
    std::vector<std::string> DesignCells;
    std::optional<std::string> ViewingDistanceCm;
};

// The row in the order of record::ChoiceColumns, ending in '\n'.
std::string FormatChoiceRow(const ChoiceRecord& answer);

} // namespace session
