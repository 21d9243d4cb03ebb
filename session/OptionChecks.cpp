/*
 * Reads typed text into checked values, each function giving back either the value or the reason
 * it is refused. Numbers go through Count or Length, which only say whether the text holds; the
 * caller then words the refusal, mostly through Said. Where a message has to name options itself,
 * the function builds a second wording for the command line, and OnCommandLine prefers that one.
 * Nothing is kept between calls, and limits that depend on another option come in as arguments.
 */
#include "OptionChecks.h"

#include "Label.h"
#include "stimulus/FigureDescription.h"
#include "translations/Translate.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace session {

namespace {

// In centimetres, so 100 m; the screen's limit below is the same length in millimetres.
constexpr double kLongestViewingDistanceCm = 10000;
constexpr double kWidestScreenMm = 100000;

// A refusal, in the words of `pattern` filled with `values`.
struct Said {
    Said(const std::string& pattern, const std::vector<std::string>& values)
        : Message(text::Fill(pattern, values)) {}
    // Converts without a cast to whichever Checked the function returns, so `return Said(...)`
    // works in all of them. It leaves CommandLineError empty, and OnCommandLine then puts the
    // option's name before the message.
    template <class T> operator Checked<T>() const { return Checked<T>::Refused(Message); }
    std::string Message;
};

// A whole number from `lowest` to `highest`, written in plain digits.
template <class T> std::optional<T> Count(const std::string& text, T lowest, T highest) {
    // from_chars skips no spaces and takes no '+', and it reports a number too large for T as an
    // error. Comparing `stop` with the end refuses "12x", which would otherwise read as 12. The
    // test for '-' is needed for "-0", which a signed T would read as 0. Leading zeros pass: "007"
    // is 7.
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end ||
        value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// A length in plain decimals ("57", "57.5") from 1 to `most`.
std::optional<double> Length(const std::string& text, double most) {
    const std::optional<stimulus::Factor> factor = stimulus::ReadFactor(text);
    if (!factor)
        return std::nullopt;
    // The factor is Mantissa times two to the power Exponent: 115 and -1 make 57.5.
    const double value = std::ldexp(static_cast<double>(factor->Mantissa), factor->Exponent);
    if (value < 1 || value > most)
        return std::nullopt;
    return value;
}

} // namespace

// Each control character becomes one '?', so a typed tab or line end cannot break the message's
// line. The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 letters, would
// be negative there and be replaced too.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return quoted + "'";
}

std::string OnCommandLine(std::string_view option, const std::string& reason,
                          const std::string& commandLine) {
    if (!commandLine.empty())
        return commandLine;
    return text::Fill(text::translate("ptalvik", "--%1 %2"), {std::string(option), reason});
}

Checked<std::string> ReadLabel(const std::string& text) {
    if (IsLabel(text))
        return text;
    return Said(text::translate("ptalvik", "must be 1 to 64 letters, digits, '-', '_' or '.', "
                                           "beginning with a letter or digit, not %1"),
                {Quoted(text)});
}

Checked<int> ReadCount(const std::string& text) {
    if (const auto count = Count(text, 1, std::numeric_limits<int>::max()))
        return *count;
    return Said(text::translate("ptalvik", "must be a whole number of 1 or more, not %1"),
                {Quoted(text)});
}

// Both ends are allowed. Count refuses a minus sign, so a negative `lowest` would not let negative
// numbers in.
Checked<int> ReadWholeNumber(const std::string& text, int lowest, int highest) {
    if (const auto number = Count(text, lowest, highest))
        return *number;
    return Said(text::translate("ptalvik", "must be a whole number from %1 to %2, not %3"),
                {std::to_string(lowest), std::to_string(highest), Quoted(text)});
}

// ReadCount's refusal is passed on as it is. The two further limits depend on other options, so
// each gives a command line wording that names both options. `text` can stand there without
// quotes, as by then it is known to be plain digits.
Checked<int> ReadPractice(const std::string& text, int trials, bool designed) {
    Checked<int> practice = ReadCount(text);
    if (!practice.Value)
        return practice;
    if (designed && *practice.Value > kMostRepeats)
        return Checked<int>::Refused(
            text::Fill(text::translate("ptalvik", "must be at most %1 beside a design, not %2"),
                       {std::to_string(kMostRepeats), text}),
            text::Fill(
                text::translate("ptalvik", "--practice beside --design must be at most %1, not %2"),
                {std::to_string(kMostRepeats), text}));
    // Strictly below: with 20 trials, 19 practice trials pass and 20 do not. Zero means no set
    // number of trials, so there is nothing to compare with.
    if (trials != 0 && *practice.Value >= trials)
        return Checked<int>::Refused(
            text::Fill(text::translate("ptalvik", "must be below the number of trials, %1"),
                       {std::to_string(trials)}),
            text::Fill(text::translate("ptalvik", "--practice %1 must be below --trials %2"),
                       {text, std::to_string(trials)}));
    return practice;
}

Checked<std::uint32_t> ReadSeed(const std::string& text) {
    // The type is spelled out because the two bounds are literals of different types, from which T
    // could not be deduced.
    if (const auto seed = Count<std::uint32_t>(text, 0, 4294967295u))
        return *seed;
    return Said(text::translate("ptalvik", "must be a whole number from %1 to %2, not %3"),
                {"0", "4294967295", Quoted(text)});
}

Checked<int> ReadRepeat(const std::string& text) {
    return ReadWholeNumber(text, 1, kMostRepeats);
}

Checked<std::string> ReadViewingDistance(const std::string& text) {
    // Only whether a length was read counts here; the text goes back as typed, so "57.50" keeps
    // its last zero.
    if (Length(text, kLongestViewingDistanceCm))
        return text;
    return Said(text::translate("ptalvik", "must be a number of centimetres from 1 to %1 in "
                                           "plain decimals, not %2"),
                {std::to_string(int(kLongestViewingDistanceCm)), Quoted(text)});
}

Checked<double> ReadScreenWidth(const std::string& text) {
    if (const auto width = Length(text, kWidestScreenMm))
        return *width;
    return Said(text::translate("ptalvik", "must be a number of millimetres from 1 to %1 in "
                                           "plain decimals, not %2"),
                {std::to_string(int(kWidestScreenMm)), Quoted(text)});
}

Checked<std::vector<Amount>> ReadLevels(const std::string& text, ProcedureKind kind,
                                        bool designed) {
    using Levels = Checked<std::vector<Amount>>;
    auto parsed = ParseLevels(text);
    if (const auto* error = std::get_if<std::string>(&parsed))
        return Levels::Refused(*error, text::Fill(text::translate("ptalvik", "--levels %1: %2"),
                                                  {Quoted(text), *error}));
    auto levels = std::get<std::vector<Amount>>(std::move(parsed));
    // The numbers are compared as given, before any pixels are known, and equal ones are refused:
    // "20%,20%" fails like "20%,-20%". In a design the list may serve other procedures too, so its
    // length and order are left open; MakeProcedure takes the lowest and highest of whatever it
    // holds.
    if (kind == ProcedureKind::Staircase && !designed &&
        (levels.size() != 2 || levels[0].Value >= levels[1].Value))
        return Levels::Refused(
            text::Fill(text::translate("ptalvik", "must be the staircase's two starts, the lower "
                                                  "first (e.g. -20%,20%), not %1"),
                       {Quoted(text)}),
            text::Fill(text::translate("ptalvik",
                                       "--levels of a staircase must be its two starts, the "
                                       "lower first (e.g. -20%,20%), not %1"),
                       {Quoted(text)}));
    // Holds in a design too. Only the count is checked; whether the levels differ in pixels is
    // seen in MakeProcedure, once the radius is known.
    if (kind == ProcedureKind::Psi && levels.size() < 2)
        return Levels::Refused(
            text::Fill(text::translate("ptalvik", "must give psi at least two levels, not %1"),
                       {Quoted(text)}),
            text::Fill(text::translate("ptalvik", "--levels of psi must give at least two "
                                                  "levels, not %1"),
                       {Quoted(text)}));
    return levels;
}

Checked<Steps> ReadSteps(const std::string& text) {
    // Quotes the whole text on the command line, even when only one side of the slash is at fault.
    const auto refused = [&](const std::string& reason) {
        return Checked<Steps>::Refused(
            reason,
            text::Fill(text::translate("ptalvik", "--steps %1: %2"), {Quoted(text), reason}));
    };
    // Splits at the first slash: "5,3/2" gives "5,3" up and "2" down. Without one, substr takes
    // the whole text and both ways get the same list. A second slash stays in the down part, for
    // ParseSizes to judge.
    const std::size_t slash = text.find('/');
    const std::string up = text.substr(0, slash);
    const std::string down = slash == std::string::npos ? up : text.substr(slash + 1);
    Steps steps;
    for (const auto& [part, into] : {std::pair{up, &steps.Up}, {down, &steps.Down}}) {
        auto sizes = ParseSizes(part);
        if (const auto* error = std::get_if<std::string>(&sizes))
            return refused(*error);
        *into = std::get<std::vector<Amount>>(sizes);
    }
    // Compares only the first value of each list, so both must hold at least one and be in a
    // single unit themselves. "10%/2" is refused here.
    if (steps.Up.front().Percent != steps.Down.front().Percent)
        return refused(
            text::translate("ptalvik", "the values mix pixels and percentages: give all in one"));
    return steps;
}

} // namespace session
