/*
 * Splits the variation of the values into a part between conditions and a residual left after
 * participant and condition means, then compares the two as F. For rows {1, 3} and {2, 6} the sums
 * are 9 and 1, with 1 degree of freedom each, so F is 9.
 */
#include "RepeatedMeasures.h"

#include <boost/math/distributions/fisher_f.hpp>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// As Describe's: a residual this small is rounding, not variation.
constexpr double kSameValue = 1e-9;

} // namespace

std::optional<FTest> RepeatedMeasuresAnova(const std::vector<std::vector<double>>& values) {
    const std::size_t n = values.size();
    const std::size_t k = n ? values.front().size() : 0;
    if (n < 2 || k < 2)
        return std::nullopt;
    std::vector<double> participantMean(n, 0), conditionMean(k, 0);
    double grand = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < k; ++j) {
            participantMean[i] += values[i][j] / static_cast<double>(k);
            conditionMean[j] += values[i][j] / static_cast<double>(n);
            grand += values[i][j] / static_cast<double>(n * k);
        }
    double conditions = 0, error = 0, largestResidual = 0;
    for (std::size_t j = 0; j < k; ++j)
        conditions +=
            static_cast<double>(n) * (conditionMean[j] - grand) * (conditionMean[j] - grand);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < k; ++j) {
            // Adding the grand mean back makes up for its being taken off twice, once in each
            // mean.
            const double residual = values[i][j] - participantMean[i] - conditionMean[j] + grand;
            error += residual * residual;
            largestResidual = std::max(largestResidual, std::fabs(residual));
        }
    // The bound grows with the grand mean, as rounding does, but is at least 1e-9. Returning here
    // also avoids a division by zero below.
    if (largestResidual <= kSameValue * std::max(1.0, std::fabs(grand)))
        return std::nullopt;
    FTest test;
    test.DfConditions = static_cast<int>(k - 1);
    test.DfError = static_cast<int>((n - 1) * (k - 1));
    test.F = (conditions / test.DfConditions) / (error / test.DfError);
    const boost::math::fisher_f distribution(test.DfConditions, test.DfError);
    // The complement gives the upper tail directly; 1 - cdf would lose the digits of a small p.
    test.P = boost::math::cdf(boost::math::complement(distribution, test.F));
    return test;
}

} // namespace report
