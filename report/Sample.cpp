#include "Sample.h"

#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace report {

std::optional<SampleFigures> Describe(const std::vector<double>& values) {
    if (values.empty())
        return std::nullopt;
    SampleFigures figures;
    figures.Count = values.size();
    figures.Mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    if (values.size() < 2)
        return figures;
    // Equal values give a rounded mean a hair away from them, and so an SD
    // a hair above 0 and a t test where there is none.
    if (std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end()) {
        figures.Mean = values.front();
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
