#pragma once
// A one-way repeated-measures analysis of variance: every participant
// measured once in each condition.
#include <optional>
#include <vector>

namespace report {

struct FTest {
    double F = 0;
    int DfConditions = 0; // k - 1
    int DfError = 0;      // (n - 1)(k - 1)
    double P = 0;         // of F or more, under no difference between conditions
};

// `values[i][j]`: participant i in condition j, every row as long. None for
// fewer than two participants or conditions, or where nothing varies beyond
// participant and condition (an error term of 0, where F has no finite value).
std::optional<FTest> RepeatedMeasuresAnova(const std::vector<std::vector<double>>& values);

} // namespace report
