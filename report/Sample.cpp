#include "Sample.h"

#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace report {

namespace {

// Far below the two decimals any figure is printed with, far above what
// rounding leaves.
constexpr double kSameValue = 1e-9;

} // namespace

std::optional<SampleFigures> Describe(const std::vector<double>& values) {
    if (values.empty())
        return std::nullopt;
    SampleFigures figures;
    figures.Count = values.size();
    figures.Mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    if (values.size() < 2)
        return figures;
    // Values equal but for rounding (two people's mean illusions worked out
    // from different trials, say) would give an SD a hair above 0, and so a t
    // of 10^15 where there is no test to make.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    if (*highest - *lowest <= kSameValue * std::max(1.0, std::fabs(figures.Mean))) {
        figures.Sd = 0.0;
        figures.Ci95 = Interval{figures.Mean, figures.Mean};
        return figures;
    }
    double squares = 0;
    for (double value : values)
        squares += (value - figures.Mean) * (value - figures.Mean);
    const double df = static_cast<double>(values.size() - 1);
    figures.Sd = std::sqrt(squares / df);
    const double t = boost::math::quantile(boost::math::students_t(df), 0.975);
    const double half = t * *figures.Sd / std::sqrt(static_cast<double>(values.size()));
    figures.Ci95 = Interval{figures.Mean - half, figures.Mean + half};
    return figures;
}

std::optional<TTest> TestAgainstZero(const SampleFigures& sample) {
    if (!sample.Sd || *sample.Sd == 0)
        return std::nullopt;
    const int df = static_cast<int>(sample.Count - 1);
    const double t = sample.Mean / (*sample.Sd / std::sqrt(static_cast<double>(sample.Count)));
    const boost::math::students_t distribution(df);
    const double p = 2 * boost::math::cdf(boost::math::complement(distribution, std::fabs(t)));
    return TTest{t, df, p};
}

} // namespace report
