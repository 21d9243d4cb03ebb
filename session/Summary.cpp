/*
 * Condenses a session's trials into a few lines of translated text. Summary first drops the
 * practice trials, then Of computes mean and deviation for each diameter and Line words them; the
 * illusion is worked out from the two means.
 */
#include "Summary.h"

#include "translations/Translate.h"

#include <cmath>
#include <cstdio>

namespace session {

namespace {

struct Spread {
    double Mean = 0;
    // NAN marks a missing deviation, so it has to be tested with isnan; comparing with == would be
    // false even against NAN itself.
    double Deviation = NAN; // none for fewer than two values
};

// `trials` must not be empty, since the mean divides by its size; Summary returns before calling
// it in that case.
template <class Value> Spread Of(const std::vector<TrialRecord>& trials, Value value) {
    Spread spread;
    for (const TrialRecord& trial : trials)
        spread.Mean += value(trial);
    spread.Mean /= static_cast<double>(trials.size());
    if (trials.size() < 2)
        return spread;
    // Divides by n - 1: for 100 and 104 the mean is 102, the squares add up to 8, and the
    // deviation is the root of 8 / 1, printed as 2.83.
    double squares = 0;
    for (const TrialRecord& trial : trials)
        squares += (value(trial) - spread.Mean) * (value(trial) - spread.Mean);
    spread.Deviation = std::sqrt(squares / static_cast<double>(trials.size() - 1));
    return spread;
}

std::string Fixed(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Line(const std::string& what, const Spread& spread) {
    if (std::isnan(spread.Deviation))
        return text::Fill(text::translate("ptalvik", "%1: mean %2 px, SD n/a\n"),
                          {what, Fixed(spread.Mean)});
    return text::Fill(text::translate("ptalvik", "%1: mean %2 px, SD %3 px\n"),
                      {what, Fixed(spread.Mean), Fixed(spread.Deviation)});
}

} // namespace

std::string Summary(const std::vector<TrialRecord>& trials) {
    std::vector<TrialRecord> counted;
    for (const TrialRecord& trial : trials) {
        if (!trial.Practice)
            counted.push_back(trial);
    }
    std::string summary = text::Fill(
        text::translate("ptalvik", "Trials: %1 (practice trials not counted: %2)\n"),
        {std::to_string(counted.size()), std::to_string(trials.size() - counted.size())});
    if (counted.empty())
        return summary;
    const Spread left = Of(counted, [](const TrialRecord& t) { return double(t.LeftDiameter); });
    const Spread right = Of(counted, [](const TrialRecord& t) { return double(t.RightDiameter); });
    summary += Line(text::translate("ptalvik", "Left diameter"), left) +
               Line(text::translate("ptalvik", "Right diameter"), right);
    // Keeps the division from a zero mean. A left mean of 92 against a right mean of 100 prints
    // 8.00; a left mean above the right one gives a negative figure.
    if (right.Mean > 0) {
        summary += text::Fill(
            text::translate("ptalvik", "Illusion: %1 % ((right - mean left) / right x 100)\n"),
            {Fixed((right.Mean - left.Mean) / right.Mean * 100)});
    }
    return summary;
}

} // namespace session
