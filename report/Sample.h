#pragma once
// The figures of a sample of values: mean, standard deviation, the 95 %
// confidence interval of the mean (Student's t), and a one-sample t test
// against zero. A figure a sample is too small for is left out, not made up.
#include <optional>
#include <vector>

namespace report {

struct Interval {
    double Low = 0;
    double High = 0;
};

struct SampleFigures {
    std::size_t Count = 0;
    double Mean = 0;
    std::optional<double> Sd;     // n - 1 in the denominator: none for one value
    std::optional<Interval> Ci95; // none for one value; zero width when the SD is 0
};

struct TTest {
    double T = 0;
    int Df = 0;
    double P = 0; // two-sided
};

// Nothing for no values.
std::optional<SampleFigures> Describe(const std::vector<double>& values);

// Against a mean of zero. None for fewer than two values or an SD of 0,
// where t has no finite value.
std::optional<TTest> TestAgainstZero(const SampleFigures& sample);

} // namespace report
