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

constexpr double kLongestViewingDistanceCm = 10000;
constexpr double kWidestScreenMm = 100000;

// A refusal, in the words of `pattern` filled with `values`.
struct Said {
    Said(const std::string& pattern, const std::vector<std::string>& values)
        : Message(text::Fill(pattern, values)) {}
    template <class T> operator Checked<T>() const { return Checked<T>::Refused(Message); }
    std::string Message;
};

// A whole number from `lowest` to `highest`, written in plain digits.
template <class T> std::optional<T> Count(const std::string& text, T lowest, T highest) {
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
    const double value = std::ldexp(static_cast<double>(factor->Mantissa), factor->Exponent);
    if (value < 1 || value > most)
        return std::nullopt;
    return value;
}

} // namespace

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return quoted + "'";
}

Checked<std::string> ReadLabel(std::string_view option, const std::string& text) {
    if (IsLabel(text))
        return text;
    return Said(text::translate("ptalvik", "--%1 must be 1 to 64 letters, digits, '-', '_' "
                                           "or '.', beginning with a letter or digit, "
                                           "not %2"),
                {std::string(option), Quoted(text)});
}

Checked<int> ReadCount(std::string_view option, const std::string& text) {
    if (const auto count = Count(text, 1, std::numeric_limits<int>::max()))
        return *count;
    return Said(text::translate("ptalvik", "--%1 must be a whole number of 1 or more, not %2"),
                {std::string(option), Quoted(text)});
}

Checked<int> ReadPractice(const std::string& text, int trials, bool designed) {
    Checked<int> practice = ReadCount("practice", text);
    if (!practice.Value)
        return practice;
    if (designed && *practice.Value > kMostRepeats)
        return Said(
            text::translate("ptalvik", "--practice beside --design must be at most %1, not %2"),
            {std::to_string(kMostRepeats), text});
    if (trials != 0 && *practice.Value >= trials)
        return Said(text::translate("ptalvik", "--practice %1 must be below --trials %2"),
                    {text, std::to_string(trials)});
    return practice;
}

Checked<std::uint32_t> ReadSeed(const std::string& text) {
    if (const auto seed = Count<std::uint32_t>(text, 0, 4294967295u))
        return *seed;
    return Said(
        text::translate("ptalvik", "--seed must be a whole number from 0 to 4294967295, not %1"),
        {Quoted(text)});
}

Checked<int> ReadRepeat(const std::string& text) {
    if (const auto repeat = Count(text, 1, kMostRepeats))
        return *repeat;
    return Said(text::translate("ptalvik", "--repeat must be a whole number from 1 to %1, not %2"),
                {std::to_string(kMostRepeats), Quoted(text)});
}

Checked<std::string> ReadViewingDistance(const std::string& text) {
    if (Length(text, kLongestViewingDistanceCm))
        return text;
    return Said(text::translate("ptalvik", "--viewing-distance-cm must be a number of centimetres "
                                           "from 1 to %1 in plain decimals, not %2"),
                {std::to_string(int(kLongestViewingDistanceCm)), Quoted(text)});
}

Checked<double> ReadScreenWidth(const std::string& text) {
    if (const auto width = Length(text, kWidestScreenMm))
        return *width;
    return Said(text::translate("ptalvik", "--screen-width-mm must be a number of millimetres "
                                           "from 1 to %1 in plain decimals, not %2"),
                {std::to_string(int(kWidestScreenMm)), Quoted(text)});
}

} // namespace session
