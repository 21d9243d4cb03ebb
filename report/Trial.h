#pragma once
// One row of a record file, as the report uses it.
#include <optional>
#include <string>
#include <vector>

namespace report {

struct Trial {
    std::string Participant;
    std::string Session;
    std::string Condition; // empty in a record of a session without a design
    bool Practice = false;
    long long StartOffset = 0; // below zero: the left circle started smaller
    long long LeftDiameter = 0;
    long long RightDiameter = 0;
    std::optional<double> MmPerPx;           // none where the screen gave no size
    std::optional<double> ViewingDistanceCm; // none where the session recorded none
    std::vector<std::string> Cells;          // the whole row, for the merged file
    std::string Where;                       // "FILE:LINE", for messages
};

} // namespace report
