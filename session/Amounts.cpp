/*
 * Turns command-line text into amounts in pixels or percent, or into a message saying what is
 * wrong with it. ParseLevels chooses between the range and the list reader by the number of
 * colons, and ParseSizes adds a lower bound to the list reader. Both rest on ReadAmount, which
 * sets the accepted notation. ToPixels is a later step, for when the base radius is known.
 */
#include "Amounts.h"

#include "translations/Translate.h"

#include <charconv>
#include <cmath>

namespace session {

namespace {

constexpr std::size_t kMostLevels = 1000;
constexpr double kLargestAmount = 1e6;

// Plain decimals with an optional sign and an optional trailing '%'.
std::optional<Amount> ReadAmount(std::string text) {
    Amount amount;
    if (!text.empty() && text.back() == '%') {
        amount.Percent = true;
        text.pop_back();
    }
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    // from_chars alone would take an exponent, "inf" or "nan", so the characters are checked
    // first; ".5", "-.5" and "5." are refused here too. What still passes, such as "1.2.3" or a
    // lone "-", fails below on the error or on stop != end.
    const bool digitsOnly =
        !text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos &&
        text.find('-', 1) == std::string::npos && text.back() != '.' && text.front() != '.' &&
        !(text.size() > 1 && text[0] == '-' && text[1] == '.');
    if (!digitsOnly)
        return std::nullopt;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, amount.Value);
    if (error != std::errc() || stop != end || std::fabs(amount.Value) > kLargestAmount)
        return std::nullopt;
    if (amount.Value == 0)
        amount.Value = 0; // no negative zero
    return amount;
}

// Keeps empty parts, so "4,,2" gives three and a trailing separator adds one, which ReadAmount
// then refuses. Even an empty text gives one part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos)
            return parts;
        from = at + 1;
    }
}

std::string NotAnAmount(const std::string& text) {
    return text::Fill(text::translate("ptalvik", "%1 is not a number of pixels or a percentage "
                                                 "in plain decimals"),
                      {"'" + text + "'"});
}

std::variant<std::vector<Amount>, std::string> ReadList(const std::string& text) {
    std::vector<Amount> amounts;
    for (const std::string& part : Split(text, ',')) {
        const std::optional<Amount> amount = ReadAmount(part);
        if (!amount)
            return NotAnAmount(part);
        amounts.push_back(*amount);
    }
    if (amounts.size() > kMostLevels)
        return text::Fill(text::translate("ptalvik", "more than %1 values"),
                          {std::to_string(kMostLevels)});
    for (const Amount& amount : amounts) {
        if (amount.Percent != amounts.front().Percent)
            return text::translate("ptalvik",
                                   "the values mix pixels and percentages: give all in one");
    }
    return amounts;
}

// Indexes three parts without a check of its own; ParseLevels calls it only with exactly three.
std::variant<std::vector<Amount>, std::string> ReadRange(const std::vector<std::string>& parts) {
    std::vector<Amount> ends;
    for (const std::string& part : parts) {
        const std::optional<Amount> amount = ReadAmount(part);
        if (!amount)
            return NotAnAmount(part);
        ends.push_back(*amount);
    }
    const Amount &from = ends[0], &to = ends[1], &step = ends[2];
    if (from.Percent != to.Percent || from.Percent != step.Percent)
        return text::translate("ptalvik", "the values mix pixels and percentages: give all in one");
    if (step.Value <= 0 || to.Value < from.Value)
        return text::translate("ptalvik", "A:B:STEP needs A at most B and STEP above zero");
    const double steps = (to.Value - from.Value) / step.Value;
    // Must come before the cast to int below, as a tiny step can make the quotient huge. 0:999:1
    // gives 1000 levels and passes, 0:1000:1 does not.
    if (steps + 1 > kMostLevels)
        return text::Fill(text::translate("ptalvik", "more than %1 values"),
                          {std::to_string(kMostLevels)});
    const double whole = std::round(steps);
    // Decimal steps are seldom exact in binary: 0:0.3:0.1 comes to just under 3 and counts as 3,
    // while 0:1:0.3 comes to 3.33 and is refused.
    if (std::fabs(steps - whole) > 1e-9 * std::max(1.0, steps))
        return text::translate("ptalvik", "from A to B in A:B:STEP is not a whole number of steps");
    std::vector<Amount> levels;
    // Each level is computed from A, so rounding errors do not add up from step to step.
    // -20%:20%:10% gives five levels, and A equal to B gives one.
    for (int i = 0; i <= static_cast<int>(whole); ++i)
        levels.push_back({from.Value + i * step.Value, from.Percent});
    return levels;
}

} // namespace

std::variant<std::vector<Amount>, std::string> ParseLevels(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ':');
    if (parts.size() == 3)
        return ReadRange(parts);
    if (parts.size() != 1)
        return text::translate("ptalvik", "give A:B:STEP or a list A,B,C");
    return ReadList(text);
}

std::variant<std::vector<Amount>, std::string> ParseSizes(const std::string& text) {
    auto sizes = ReadList(text);
    // A message from ReadList skips this check and goes back unchanged.
    if (const auto* list = std::get_if<std::vector<Amount>>(&sizes)) {
        for (const Amount& size : *list) {
            if (size.Value <= 0)
                return text::translate("ptalvik", "every step must be above zero");
        }
    }
    return sizes;
}

// With a base radius of 60, -20% is -12 pixels. A small share can come out as 0: 1% of 40 is 0.4.
std::int32_t ToPixels(const Amount& amount, std::int32_t baseRadius) {
    const double pixels = amount.Percent ? amount.Value / 100 * baseRadius : amount.Value;
    return static_cast<std::int32_t>(std::lround(pixels));
}

} // namespace session
