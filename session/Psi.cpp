/*
 * Keeps a probability for each pair of PSE and sigma on a grid and sharpens it with every answer.
 * The constructor lays out the grids, an even prior and a table of answer probabilities for each
 * candidate level; NextLevel weighs the candidates with that table, and Add alone changes the
 * posterior. The estimates are sums over the posterior, which Add keeps at a total of one. All
 * loops share one layout, PSE by PSE with the sigmas inside, so a change of order must be made
 * everywhere.
 */
#include "Psi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace session {

namespace {

// Half-pixel spacing lasts up to a span of 80 px (2 * 80 + 1 = 161); wider ranges get coarser
// steps, 1 px for a span of 160.
constexpr std::size_t MostPses = 161;
constexpr std::size_t SigmaCount = 30;
// Candidates whose expected entropies differ by less than this are taken as
// equal, the lowest level first, so that rounding never decides the level.
constexpr double EntropyTie = 1e-10;

// Runs while lowest_, the first member, is initialised, so a bad range throws before PseGrid could
// divide by zero or turn a negative span into a huge size.
int CheckedLowest(int lowest, int highest) {
    if (highest <= lowest)
        throw std::invalid_argument("the psi method needs at least two levels");
    return lowest;
}

std::vector<double> PseGrid(int lowest, int highest) {
    const auto span = static_cast<std::size_t>(highest - lowest);
    const std::size_t count = std::min(2 * span + 1, MostPses);
    std::vector<double> grid(count);
    for (std::size_t i = 0; i < count; ++i)
        grid[i] = lowest + static_cast<double>(span) * static_cast<double>(i) /
                               static_cast<double>(count - 1);
    return grid;
}

std::vector<double> SigmaGrid(int lowest, int highest) {
    const double smallest = 0.5;
    // The floor of 1 keeps the grid from collapsing: a span of 1 px would otherwise give 0.5 at
    // both ends.
    const double largest = std::max(1.0, (highest - lowest) / 2.0);
    std::vector<double> grid(SigmaCount);
    for (std::size_t j = 0; j < SigmaCount; ++j)
        grid[j] = smallest * std::pow(largest / smallest,
                                      static_cast<double>(j) / static_cast<double>(SigmaCount - 1));
    return grid;
}

double Entropy(const std::vector<double>& weights, double total) {
    double entropy = 0;
    for (double w : weights) {
        // A weight can underflow to zero after many answers; its term counts as nothing, whereas 0
        // * log(0) would make the sum NaN.
        if (w > 0) {
            const double q = w / total;
            entropy -= q * std::log(q);
        }
    }
    return entropy;
}

} // namespace

Psi::Psi(int lowest, int highest)
    : lowest_(CheckedLowest(lowest, highest)), pses_(PseGrid(lowest, highest)),
      sigmas_(SigmaGrid(lowest, highest)) {
    const std::size_t points = pses_.size() * sigmas_.size();
    posterior_.assign(points, 1.0 / static_cast<double>(points));
    for (int level = lowest; level <= highest; ++level)
        for (double pse : pses_)
            for (double sigma : sigmas_)
                larger_.push_back(Larger(level, pse, sigma));
}

double Psi::Larger(double x, double pse, double sigma) {
    // The normal distribution function written with erfc. At x = pse it is 0.5, and the lapse
    // leaves that at 0.02 + 0.96 * 0.5 = 0.5; far away the result nears 0.02 or 0.98.
    const double phi = 0.5 * std::erfc(-(x - pse) / (sigma * std::sqrt(2.0)));
    return Lapse + (1 - 2 * Lapse) * phi;
}

std::vector<double> Psi::ExpectedEntropies() const {
    const std::size_t points = posterior_.size();
    const std::size_t candidates = larger_.size() / points;
    std::vector<double> expected(candidates);
    std::vector<double> ifLarger(points);
    std::vector<double> ifSmaller(points);
    for (std::size_t c = 0; c < candidates; ++c) {
        double pLarger = 0;
        double pSmaller = 0;
        for (std::size_t k = 0; k < points; ++k) {
            const double p = larger_[c * points + k];
            ifLarger[k] = posterior_[k] * p;
            ifSmaller[k] = posterior_[k] * (1 - p);
            pLarger += ifLarger[k];
            pSmaller += ifSmaller[k];
        }
        // Each answer's entropy counts by how probable that answer is under the present posterior.
        expected[c] =
            pLarger * Entropy(ifLarger, pLarger) + pSmaller * Entropy(ifSmaller, pSmaller);
    }
    return expected;
}

int Psi::NextLevel() const {
    const std::vector<double> expected = ExpectedEntropies();
    const double least = *std::min_element(expected.begin(), expected.end());
    std::size_t chosen = 0;
    // Stops at the minimum at the latest, so it cannot run past the end.
    while (expected[chosen] > least + EntropyTie)
        ++chosen;
    return lowest_ + static_cast<int>(chosen);
}

void Psi::Add(int level, bool adjustableLarger) {
    double total = 0;
    for (std::size_t i = 0; i < pses_.size(); ++i) {
        for (std::size_t j = 0; j < sigmas_.size(); ++j) {
            // Computed afresh because `level` need not be a row of the table.
            const double p = Larger(level, pses_[i], sigmas_[j]);
            double& w = posterior_[i * sigmas_.size() + j];
            w *= adjustableLarger ? p : 1 - p;
            total += w;
        }
    }
    // Both p and 1 - p are at least about 0.02, so the total cannot vanish.
    for (double& w : posterior_)
        w /= total;
}

double Psi::Pse() const {
    double mean = 0;
    for (std::size_t i = 0; i < pses_.size(); ++i)
        for (std::size_t j = 0; j < sigmas_.size(); ++j)
            mean += pses_[i] * posterior_[i * sigmas_.size() + j];
    return mean;
}

double Psi::Sigma() const {
    double mean = 0;
    for (std::size_t i = 0; i < pses_.size(); ++i)
        for (std::size_t j = 0; j < sigmas_.size(); ++j)
            mean += sigmas_[j] * posterior_[i * sigmas_.size() + j];
    return mean;
}

double Psi::MarginalQuantile(double probability) const {
    const double cell = pses_[1] - pses_[0];
    double below = 0;
    for (std::size_t i = 0; i < pses_.size(); ++i) {
        double mass = 0;
        for (std::size_t j = 0; j < sigmas_.size(); ++j)
            mass += posterior_[i * sigmas_.size() + j];
        // With cells of 0.5, a point at 3, 0.4 below it and 0.2 in it, the median is 3 - 0.25 +
        // 0.5 * 0.1 / 0.2 = 3.
        if (below + mass >= probability)
            return pses_[i] - cell / 2 + cell * (probability - below) / mass;
        below += mass;
    }
    // Reached only if rounding leaves the whole sum short of `probability`.
    return pses_.back() + cell / 2;
}

} // namespace session
