/*
 * Fits a sigmoid to the counts of "larger" answers per level by maximum likelihood.
 * FitPsychometric merges the counts, turns away data that cannot pin down a line, and takes a
 * least squares line as the start for ScoreLine, which climbs to the best line for one lapse rate.
 * Where the lapse rate is free, a one-dimensional search wraps that climb and scores a line for
 * each candidate. The work is done on eta = a + b x and turned into pse and sigma at the end; no
 * state outlives a call.
 */
#include "PsychometricFit.h"

#include "translations/Translate.h"

#include <boost/math/special_functions/erf.hpp>
#include <boost/math/tools/minima.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace report {

namespace {

constexpr int kMostSteps = 500;
constexpr double kRootTwoPi = 2.506628274631000502;
constexpr double kStepTolerance = 1e-12;

// F(eta) and its density.
double Density(Sigmoid function, double eta) {
    // The logistic density is F(1 - F). Taking 1 - F as F(-eta) keeps the tail: at eta = 40, 1 - F
    // rounds to 0 while F(-40) is about 4e-18.
    if (function == Sigmoid::Logistic)
        return SigmoidAt(function, eta) * SigmoidAt(function, -eta);
    return std::exp(-eta * eta / 2) / kRootTwoPi;
}

double Inverse(Sigmoid function, double p) {
    if (function == Sigmoid::Logistic)
        return std::log(p / (1 - p));
    // From F(z) = erfc(-z / sqrt 2) / 2. p must lie strictly between 0 and 1, as the inverse is
    // infinite at both ends.
    return -std::sqrt(2.0) * boost::math::erfc_inv(2 * p);
}

// The levels' answers merged, each level once, in increasing order.
std::vector<LevelCounts> Merged(const std::vector<LevelCounts>& counts) {
    // The map yields the levels in increasing order, which Separated relies on. Levels match as
    // exact doubles, so two that differ in the last bit stay apart.
    std::map<double, LevelCounts> byLevel;
    for (const LevelCounts& one : counts) {
        // Left in, a level without trials would count towards the two a fit needs, and Separated
        // would see it as all larger and none larger at once.
        if (one.Trials <= 0)
            continue;
        LevelCounts& merged = byLevel[one.Level];
        merged.Level = one.Level;
        merged.Trials += one.Trials;
        merged.Larger += one.Larger;
    }
    std::vector<LevelCounts> merged;
    for (const auto& [level, one] : byLevel)
        merged.push_back(one);
    return merged;
}

// The line eta = a + b x, pse = -a / b, sigma = 1 / b.
struct Line {
    double A = 0;
    double B = 0;
};

double LogLikelihood(const std::vector<LevelCounts>& levels, Sigmoid function, double lapse,
                     Line line) {
    double sum = 0;
    for (const LevelCounts& one : levels) {
        const double eta = line.A + line.B * one.Level;
        const double larger = lapse + (1 - 2 * lapse) * SigmoidAt(function, eta);
        const double smaller = lapse + (1 - 2 * lapse) * SigmoidAt(function, -eta);
        // A count of 0 is skipped rather than multiplied: at a lapse rate of 0 the chance can
        // underflow to 0, and 0 * log(0) is NaN.
        if (one.Larger > 0)
            sum += one.Larger * std::log(larger);
        if (one.Trials > one.Larger)
            sum += (one.Trials - one.Larger) * std::log(smaller);
    }
    return sum;
}

// Weighted least squares of F^-1 of the proportions, nudged off 0 and 1:
// where the scoring starts.
Line StartingLine(const std::vector<LevelCounts>& levels, Sigmoid function) {
    double w = 0, wx = 0, wz = 0, wxx = 0, wxz = 0;
    for (const LevelCounts& one : levels) {
        // The nudge keeps z finite: 0 of 10 becomes 0.5 / 11 = 0.045, and 10 of 10 becomes 10.5 /
        // 11 = 0.955.
        const double z = Inverse(function, (one.Larger + 0.5) / (one.Trials + 1.0));
        const double n = one.Trials;
        w += n;
        wx += n * one.Level;
        wz += n * z;
        wxx += n * one.Level * one.Level;
        wxz += n * one.Level * z;
    }
    // The denominator is 0 when all levels coincide, so the caller must pass at least two distinct
    // ones.
    const double b = (w * wxz - wx * wz) / (w * wxx - wx * wx);
    return {(wz - b * wx) / w, b};
}

struct Scored {
    Line At;
    double LogLikelihood = 0;
};

// Fisher scoring for a fixed lapse rate, with the step halved while it
// would lower the likelihood; nothing where it does not settle.
std::optional<Scored> ScoreLine(const std::vector<LevelCounts>& levels, Sigmoid function,
                                double lapse, Line line) {
    double ll = LogLikelihood(levels, function, lapse, line);
    for (int step = 0; step < kMostSteps; ++step) {
        // u0 and u1 are the likelihood's gradient in A and B; i00, i01 and i11 are the expected
        // information, a symmetric 2 x 2 matrix.
        double u0 = 0, u1 = 0, i00 = 0, i01 = 0, i11 = 0;
        for (const LevelCounts& one : levels) {
            const double x = one.Level;
            const double eta = line.A + line.B * x;
            const double larger = lapse + (1 - 2 * lapse) * SigmoidAt(function, eta);
            const double smaller = lapse + (1 - 2 * lapse) * SigmoidAt(function, -eta);
            const double slope = (1 - 2 * lapse) * Density(function, eta);
            const double residual = (one.Larger - one.Trials * larger) * slope / (larger * smaller);
            const double weight = one.Trials * slope * slope / (larger * smaller);
            u0 += residual;
            u1 += residual * x;
            i00 += weight;
            i01 += weight * x;
            i11 += weight * x * x;
        }
        const double det = i00 * i11 - i01 * i01;
        // Written as a negation so that a NaN determinant is turned away too.
        if (!(det > 0) || !std::isfinite(det))
            return std::nullopt;
        // The step solves information * step = gradient, by Cramer's rule.
        double da = (i11 * u0 - i01 * u1) / det;
        double db = (i00 * u1 - i01 * u0) / det;
        Line next{line.A + da, line.B + db};
        double nextLl = LogLikelihood(levels, function, lapse, next);
        // The negated comparison also halves a step whose likelihood is NaN. The 1e-13 slack lets
        // rounding noise near the maximum pass as no loss; without it, steps there would be halved
        // for nothing.
        for (int halving = 0; halving < 60 && !(nextLl >= ll - 1e-13 * std::fabs(ll)); ++halving) {
            da /= 2;
            db /= 2;
            next = {line.A + da, line.B + db};
            nextLl = LogLikelihood(levels, function, lapse, next);
        }
        line = next;
        ll = nextLl;
        // Both steps must be tiny against their own coefficient; the 1 added keeps the test
        // reachable when a coefficient is near 0.
        if (std::fabs(da) <= kStepTolerance * (1 + std::fabs(line.A)) &&
            std::fabs(db) <= kStepTolerance * (1 + std::fabs(line.B)))
            return Scored{line, ll};
    }
    return std::nullopt;
}

// Whether the answers are all one way below some level and all the other
// above it (that level's own mixed or not): the likelihood then grows
// without end as the function steepens, and no slope is the most likely.
bool Separated(const std::vector<LevelCounts>& levels) {
    // Each level in turn is let off as the mixed one. With 0/10, 4/10 and 10/10, letting off the
    // second leaves none below and all above, so the data are separated. With two levels, a fit
    // needs both to be mixed.
    for (std::size_t middle = 0; middle < levels.size(); ++middle) {
        bool up = true, down = true;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (i == middle)
                continue;
            const LevelCounts& one = levels[i];
            const bool none = one.Larger == 0, all = one.Larger == one.Trials;
            up = up && (i < middle ? none : all);
            down = down && (i < middle ? all : none);
        }
        if (up || down)
            return true;
    }
    return false;
}

// Each level gets its own observed proportion as its chance, which no fitted curve can beat. A
// level at 0 or 1 adds 0.
double SaturatedLogLikelihood(const std::vector<LevelCounts>& levels) {
    double sum = 0;
    for (const LevelCounts& one : levels) {
        const double n = one.Trials;
        if (one.Larger > 0)
            sum += one.Larger * std::log(one.Larger / n);
        if (one.Trials > one.Larger)
            sum += (n - one.Larger) * std::log((n - one.Larger) / n);
    }
    return sum;
}

} // namespace

double SigmoidAt(Sigmoid function, double z) {
    // Each branch takes exp of a number no greater than 0. The second form at z = 1000 would be
    // infinity over infinity, a NaN.
    if (function == Sigmoid::Logistic)
        return z >= 0 ? 1 / (1 + std::exp(-z)) : std::exp(z) / (1 + std::exp(z));
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// About 0.674 for the Gaussian and ln 3 = 1.099 for the logistic.
double SigmoidQuartile(Sigmoid function) {
    return Inverse(function, 0.75);
}

Chances ChancesAt(Sigmoid function, double lapse, double pse, double sigma, double level) {
    // A negative sigma is fine and gives a falling curve. With a lapse of 0.02 both chances stay
    // within 0.02 and 0.98, and they add up to 1 but for rounding.
    const double z = (level - pse) / sigma;
    return {lapse + (1 - 2 * lapse) * SigmoidAt(function, z),
            lapse + (1 - 2 * lapse) * SigmoidAt(function, -z)};
}

std::variant<Fit, NoFit> FitPsychometric(const std::vector<LevelCounts>& counts,
                                         const FitOptions& options) {
    const std::vector<LevelCounts> levels = Merged(counts);
    if (levels.size() < 2)
        return NoFit::TooFewLevels;
    // Tested before Separated, which would also hold for such answers and give the less exact
    // reason.
    if (std::all_of(levels.begin(), levels.end(),
                    [](const LevelCounts& one) { return one.Larger == 0; }) ||
        std::all_of(levels.begin(), levels.end(),
                    [](const LevelCounts& one) { return one.Larger == one.Trials; }))
        return NoFit::AllAlike;
    if (Separated(levels))
        return NoFit::Separated;
    const Sigmoid function = options.Function;
    const Line start = StartingLine(levels, function);
    // Every lapse rate starts from the same line, so a candidate's likelihood does not depend on
    // which ones were tried before it.
    const auto atLapse = [&](double lapse) { return ScoreLine(levels, function, lapse, start); };
    std::optional<Scored> best;
    double lapse = options.FixedLapse.value_or(0);
    if (options.FixedLapse) {
        best = atLapse(lapse);
    } else {
        // A lapse rate whose scoring fails counts as infinitely bad, so the search goes on
        // elsewhere instead of stopping.
        const auto minusLl = [&](double candidate) {
            const auto scored = atLapse(candidate);
            return scored ? -scored->LogLikelihood : std::numeric_limits<double>::infinity();
        };
        // Brent's interior point, or an end where the likelihood is higher
        // still (it is often the upper bound).
        const auto [inside, value] = boost::math::tools::brent_find_minima(
            minusLl, 0.0, kMostLapse, std::numeric_limits<double>::digits / 2);
        // A tie goes to the end of the range. If every candidate failed, infinity ties with
        // infinity, an end is taken, and scoring it below gives NoConvergence.
        lapse = inside;
        double least = value;
        for (const double end : {0.0, kMostLapse})
            if (const double atEnd = minusLl(end); atEnd <= least) {
                least = atEnd;
                lapse = end;
            }
        // Scored once more, since the search kept the likelihoods and not their lines.
        best = atLapse(lapse);
    }
    if (!best)
        return NoFit::NoConvergence;
    Fit fit;
    // The pse is where eta is 0: a = -5 and b = 0.05 give a pse of 100 and a sigma of 20.
    fit.Pse = -best->At.A / best->At.B;
    fit.Sigma = 1 / best->At.B;
    fit.Lapse = lapse;
    fit.LogLikelihood = best->LogLikelihood;
    fit.Deviance = 2 * (SaturatedLogLikelihood(levels) - best->LogLikelihood);
    return fit;
}

std::string NoFitReason(NoFit reason) {
    switch (reason) {
    case NoFit::TooFewLevels:
        return text::translate("ptalvik-report", "no fit: answers at fewer than two levels");
    case NoFit::AllAlike:
        return text::translate("ptalvik-report", "no fit: every answer the same");
    case NoFit::Separated:
        return text::translate("ptalvik-report",
                               "no fit: the answers are all one way below a level and all the "
                               "other above it, so the slope is not defined");
    // Leaves the switch for the return below, so that the function has a result on every path.
    case NoFit::NoConvergence:
        break;
    }
    return text::translate("ptalvik-report", "no fit: the likelihood has no maximum to find");
}

} // namespace report
