#pragma once
// Each value a session is set up with, checked alone: the command line and
// the session dialog both check them here, so that one set of rules holds,
// said in the same words. `option` is the option's name without dashes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace session {

// The value read, or a message of one line saying why it is refused.
template <class T> struct Checked {
    Checked(T value) : Value(std::move(value)) {}
    static Checked Refused(std::string error) {
        Checked checked{T{}};
        checked.Value.reset();
        checked.Error = std::move(error);
        return checked;
    }
    std::optional<T> Value; // set when the value holds
    std::string Error;
};

inline constexpr int kMostRepeats = 1000;

Checked<std::string> ReadLabel(std::string_view option, const std::string& text);
// A whole number of 1 or more (the number of trials).
Checked<int> ReadCount(std::string_view option, const std::string& text);
// The practice trials: a count, below `trials` (0: as many as the user
// runs) and, with a design, at most kMostRepeats.
Checked<int> ReadPractice(const std::string& text, int trials, bool designed);
Checked<std::uint32_t> ReadSeed(const std::string& text);
Checked<int> ReadRepeat(const std::string& text);
// Kept as given, for the record.
Checked<std::string> ReadViewingDistance(const std::string& text);
Checked<double> ReadScreenWidth(const std::string& text);

// `text` in quotes, on one line whatever was typed.
std::string Quoted(const std::string& text);

} // namespace session
