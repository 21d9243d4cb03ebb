/*
 * Holds fixed simulation results per procedure and turns one into a warning line when its coverage
 * falls clearly short of 95 %.
 */
#include "ChoiceCoverage.h"

#include "Precision.h"
#include "translations/Translate.h"

#include <cmath>

namespace report {

namespace {

constexpr double kSessions = 1000;

} // namespace

std::optional<double> SimulatedCoverage(const std::string& procedure) {
    // bench/choice_simulation.sh: an observer of PSE -5 px, sigma 3 px and
    // lapse rate 0.02, 499 bootstrap samples a session.
    if (procedure == "constant")
        return 93.5;
    if (procedure == "staircase")
        return 89.7;
    if (procedure == "psi")
        return 96.6;
    return std::nullopt;
}

std::optional<std::string> CoverageNote(const std::string& procedure) {
    const std::optional<double> coverage = SimulatedCoverage(procedure);
    const double standardError = 100 * std::sqrt(0.95 * 0.05 / kSessions);
    // The standard error is about 0.69 points, so the limit is about 92.9: 89.7 for "staircase"
    // brings the note, 93.5 for "constant" doesn't. An unknown procedure gets none either.
    if (!coverage || *coverage >= 95 - 3 * standardError)
        return std::nullopt;
    return text::Fill(text::translate("ptalvik-report",
                                      "note: the 95% intervals of %1 sessions are too narrow: in "
                                      "1000 simulated sessions they held the true PSE in only "
                                      "%2 % of them (docs/forced-choice.md)\n"),
                      {procedure, Fixed(*coverage, 1)});
}

} // namespace report
