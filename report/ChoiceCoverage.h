#pragma once
// How often each procedure's 95 % intervals held the true PSE in simulated
// sessions (bench/choice_simulation.sh, quoted in docs/forced-choice.md),
// so that the report can say where they are narrower than they claim.
#include <optional>
#include <string>

namespace report {

// The share, in percent, of 1000 simulated sessions of `procedure` whose
// bootstrap interval held the observer's PSE; none for a procedure not
// simulated.
std::optional<double> SimulatedCoverage(const std::string& procedure);

// A line for the text report where `procedure`'s intervals covered clearly
// less than 95 % (more than three standard errors of 1000 sessions below);
// none otherwise.
std::optional<std::string> CoverageNote(const std::string& procedure);

} // namespace report
