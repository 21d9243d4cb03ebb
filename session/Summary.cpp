#include "Summary.h"

#include <cmath>
#include <cstdio>

namespace session {

namespace {

struct Spread {
    double Mean = 0;
    double Deviation = NAN; // none for fewer than two values
};

template <class Value> Spread Of(const std::vector<TrialRecord>& trials, Value value) {
    Spread spread;
    for (const TrialRecord& trial : trials)
        spread.Mean += value(trial);
    spread.Mean /= static_cast<double>(trials.size());
    if (trials.size() < 2)
        return spread;
    double squares = 0;
    for (const TrialRecord& trial : trials)
        squares += (value(trial) - spread.Mean) * (value(trial) - spread.Mean);
    spread.Deviation = std::sqrt(squares / static_cast<double>(trials.size() - 1));
    return spread;
}

std::string Line(const char* what, const Spread& spread) {
    char text[120];
    if (std::isnan(spread.Deviation))
        std::snprintf(text, sizeof text, "%s: mean %.2f px, SD n/a\n", what, spread.Mean);
    else
        std::snprintf(text, sizeof text, "%s: mean %.2f px, SD %.2f px\n", what, spread.Mean,
                      spread.Deviation);
    return text;
}

} // namespace

std::string Summary(const std::vector<TrialRecord>& trials) {
    std::vector<TrialRecord> counted;
    for (const TrialRecord& trial : trials) {
        if (!trial.Practice)
            counted.push_back(trial);
    }
    char text[160];
    std::snprintf(text, sizeof text, "Trials: %zu (practice trials not counted: %zu)\n",
                  counted.size(), trials.size() - counted.size());
    std::string summary = text;
    if (counted.empty())
        return summary;
    const Spread left = Of(counted, [](const TrialRecord& t) { return double(t.LeftDiameter); });
    const Spread right = Of(counted, [](const TrialRecord& t) { return double(t.RightDiameter); });
    summary += Line("Left diameter", left) + Line("Right diameter", right);
    if (right.Mean > 0) {
        std::snprintf(text, sizeof text, "Illusion: %.2f %% ((right - mean left) / right x 100)\n",
                      (right.Mean - left.Mean) / right.Mean * 100);
        summary += text;
    }
    return summary;
}

} // namespace session
