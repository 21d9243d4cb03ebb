#pragma once
// The psychometric function of a forced-choice session fitted by maximum
// likelihood: at test offset x (px),
//   P(adjustable judged larger | x) = lapse + (1 - 2 lapse) F((x - pse) / sigma),
// F the cumulative Gaussian or the logistic, the lapse rate fixed or free in
// [0, kMostLapse]. The slope and offset for a fixed lapse rate by Fisher
// scoring (for a lapse rate of 0 with the Gaussian, the probit GLM's IRLS);
// the lapse rate, where free, by Brent's method on the profile likelihood.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace report {

enum class Sigmoid { Gauss, Logistic };

inline constexpr double kMostLapse = 0.06;

struct FitOptions {
    Sigmoid Function = Sigmoid::Gauss;
    std::optional<double> FixedLapse; // none: free in [0, kMostLapse]
};

// The answers at one level.
struct LevelCounts {
    double Level = 0;
    int Trials = 0;
    int Larger = 0; // the adjustable circle judged larger
};

struct Fit {
    double Pse = 0;
    double Sigma = 0; // below 0 where the answers fall as the test offset grows
    double Lapse = 0;
    double LogLikelihood = 0;
    double Deviance = 0; // against the saturated model
};

// Why there is no fit.
enum class NoFit {
    TooFewLevels, // answers at fewer than two levels
    AllAlike,     // every answer the same
    Separated,    // all one way below a level, all the other above it
    NoConvergence,
};

// F at z, and its inverse at 0.75 (so that the JND is sigma times it).
double SigmoidAt(Sigmoid function, double z);
double SigmoidQuartile(Sigmoid function);

// The model's P(larger) and P(smaller) at `level`, each computed on its
// own so that neither is lost to rounding in the tails.
struct Chances {
    double Larger = 0;
    double Smaller = 0;
};
Chances ChancesAt(Sigmoid function, double lapse, double pse, double sigma, double level);

// `counts` may hold several entries of one level; levels with no trials are
// left out.
std::variant<Fit, NoFit> FitPsychometric(const std::vector<LevelCounts>& counts,
                                         const FitOptions& options);

// The reason in words, for the report.
std::string NoFitReason(NoFit reason);

} // namespace report
