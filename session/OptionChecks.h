#pragma once
// Each value a session is set up with, checked alone: the command line and
// the session dialog both check them here, so that one set of rules holds,
// said in the same words. A refusal says why without naming an option: the
// command line puts its option's name in front (OnCommandLine), the dialog
// shows the reason beside its field.
#include "Amounts.h"
#include "ChoiceOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace session {

// The value read, or why it is refused.
template <class T> struct Checked {
    Checked(T value) : Value(std::move(value)) {}
    // `commandLine`: where the command line words it otherwise than its
    // option's name before `reason`.
    static Checked Refused(std::string reason, std::string commandLine = {}) {
        Checked checked{T{}};
        checked.Value.reset();
        checked.Error = std::move(reason);
        checked.CommandLineError = std::move(commandLine);
        return checked;
    }
    std::optional<T> Value; // set when the value holds
    std::string Error;      // one line, no option named: "must be ..., not 'x'"
    std::string CommandLineError;
};

// The command line's message for a refused --`option`.
std::string OnCommandLine(std::string_view option, const std::string& reason,
                          const std::string& commandLine);
template <class T> std::string OnCommandLine(std::string_view option, const Checked<T>& checked) {
    return OnCommandLine(option, checked.Error, checked.CommandLineError);
}

inline constexpr int kMostRepeats = 1000;

Checked<std::string> ReadLabel(const std::string& text);
// A whole number of 1 or more (the number of trials).
Checked<int> ReadCount(const std::string& text);
// A whole number from `lowest` to `highest`.
Checked<int> ReadWholeNumber(const std::string& text, int lowest, int highest);
// The practice trials: a count, below `trials` (0: as many as the user
// runs) and, with a design, at most kMostRepeats.
Checked<int> ReadPractice(const std::string& text, int trials, bool designed);
Checked<std::uint32_t> ReadSeed(const std::string& text);
Checked<int> ReadRepeat(const std::string& text);
// Kept as given, for the record.
Checked<std::string> ReadViewingDistance(const std::string& text);
Checked<double> ReadScreenWidth(const std::string& text);

// A forced-choice procedure's levels: a staircase's two starts (outside a
// design, whose conditions may name other procedures), psi's range.
Checked<std::vector<Amount>> ReadLevels(const std::string& text, ProcedureKind kind, bool designed);
// "UP/DOWN", each a list of sizes, or one list for both ways.
struct Steps {
    std::vector<Amount> Up, Down;
};
Checked<Steps> ReadSteps(const std::string& text);

// `text` in quotes, on one line whatever was typed.
std::string Quoted(const std::string& text);

} // namespace session
