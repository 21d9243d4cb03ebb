#pragma once
// One trial as a record file keeps it, and its row of text.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace session {

struct TrialRecord {
    std::string Participant;
    std::string Session;
    int Trial = 0; // 1, 2, ... within this run
    bool Practice = false;
    std::chrono::system_clock::time_point StartedAt; // GO
    std::int64_t ResponseMs = 0;                     // GO to Show
    std::int32_t StartOffset = 0;
    std::int32_t FinalOffset = 0;
    std::int32_t LeftDiameter = 0;
    std::int32_t RightDiameter = 0;
    int PressesSmaller = 0;
    int PressesLarger = 0;
    int PressesRefused = 0; // N with the left circle already at one pixel
    std::int32_t ClientWidth = 0;
    std::int32_t ClientHeight = 0;
    int ScreenDpi = 0;
    double MmPerPixel = 0; // 0: not known
    std::string Platform;
    std::optional<std::uint32_t> Seed;
    std::string Version;
    std::vector<std::string> DesignCells;         // a designed session's: record::DesignColumns
    std::optional<std::string> ViewingDistanceCm; // where given, the last column
};

// A cell of a row, RFC 4180 quoted where it needs it.
std::string Cell(const std::string& text);

// Millimetres per pixel to four decimals; empty where not known (0).
std::string MmCell(double mmPerPixel);

// ISO 8601 in UTC with milliseconds: 2026-12-15T21:31:20.123Z.
std::string UtcMilliseconds(std::chrono::system_clock::time_point time);

// The row in the order of the record's columns (the design's and the
// viewing distance after the 20 where the trial has them), RFC 4180 quoted where a
// cell needs it, ending in '\n'.
std::string FormatRow(const TrialRecord& trial);

} // namespace session
