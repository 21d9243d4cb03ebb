#pragma once
// One row of a record file, as the report uses it.
#include <string>
#include <vector>

namespace report {

struct Trial {
    std::string Participant;
    std::string Session;
    bool Practice = false;
    long long StartOffset = 0; // below zero: the left circle started smaller
    long long LeftDiameter = 0;
    long long RightDiameter = 0;
    std::vector<std::string> Cells; // the whole row, for the merged file
};

} // namespace report
