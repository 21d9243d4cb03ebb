/*
 * Turns the figures of groups, pooled samples and method comparisons into ordered lists of keyed,
 * already printed values. Small helpers round the numbers and expand a sample or a t test into its
 * fields, and the four public functions join these lists behind the identifying columns. A figure
 * that doesn't exist stays in the list as a key without a value, so lists of one kind have the
 * same keys in the same order whatever the data; only the condition comes and goes, with the
 * record's shape. The writers look values up by these keys.
 */
#include "ChoiceFields.h"

#include "Precision.h"

#include <cmath>

namespace report {

namespace {

using Value = std::optional<std::string>;

// NaN and infinity count as absent, so they never reach an output as if they were figures.
Value Printed(std::optional<double> value, int decimals) {
    return value && std::isfinite(*value) ? Value(Fixed(*value, decimals)) : std::nullopt;
}

Value Counted(std::size_t count) {
    return std::to_string(count);
}

// Takes `more` by value so that its fields can be moved out instead of copied.
void Append(std::vector<Field>& fields, std::vector<Field> more) {
    for (Field& field : more)
        fields.push_back(std::move(field));
}

// The mean, SD and interval of a sample, under the keys given.
std::vector<Field> SampleFields(const std::optional<SampleFigures>& sample, std::string_view mean,
                                std::string_view sd, std::string_view low, std::string_view high,
                                int decimals) {
    // An interval needs both a sample and its Ci95; the sample is tested first because the second
    // test dereferences it. A mean can therefore be printed while its bounds are empty.
    const bool ci = sample && sample->Ci95;
    return {
        {mean, Printed(sample ? std::optional<double>(sample->Mean) : std::nullopt, decimals)},
        {sd, Printed(sample ? sample->Sd : std::nullopt, decimals)},
        {low, Printed(ci ? std::optional<double>(sample->Ci95->Low) : std::nullopt, decimals)},
        {high, Printed(ci ? std::optional<double>(sample->Ci95->High) : std::nullopt, decimals)},
    };
}

std::vector<Field> TestFields(const std::optional<TTest>& test) {
    return {
        {"t", Printed(test ? std::optional<double>(test->T) : std::nullopt, kTDecimals)},
        {"df", test ? Value(std::to_string(test->Df)) : std::nullopt},
        {"p", test ? Value(PValue(test->P)) : std::nullopt},
    };
}

// Point estimates come from the fit and bounds from the bootstrap, each through its own helper
// that gives nothing when its source is missing. A group fitted without bootstrap thus prints its
// PSE with empty bounds, and the reference diameter prints even without a fit. `function` must be
// the one fitted, as Jnd turns sigma into the JND by it.
std::vector<Field> FitFields(const ChoiceGroupSummary& group, Sigmoid function) {
    const Fit* fit = std::get_if<Fit>(&group.Fitted);
    const BootstrapFigures* ci = group.Intervals ? &*group.Intervals : nullptr;
    const double reference = group.ReferenceDiameter;
    const auto of = [fit](auto figure) {
        return fit ? std::optional<double>(figure(*fit)) : std::nullopt;
    };
    const auto bound = [ci](auto figure) {
        return ci ? std::optional<double>(figure(*ci)) : std::nullopt;
    };
    return {
        {"pse_px", Printed(of([](const Fit& f) { return f.Pse; }), kFitPixelDecimals)},
        {"pse_ci95_low_px",
         Printed(bound([](const BootstrapFigures& b) { return b.Pse.Low; }), kFitPixelDecimals)},
        {"pse_ci95_high_px",
         Printed(bound([](const BootstrapFigures& b) { return b.Pse.High; }), kFitPixelDecimals)},
        {"matched_diameter_px",
         Printed(of([&](const Fit& f) { return MatchedDiameter(reference, f.Pse); }),
                 kFitPixelDecimals)},
        {"reference_diameter_px", Printed(reference, kPixelDecimals)},
        {"illusion_pct",
         Printed(of([&](const Fit& f) { return IllusionPercent(reference, f.Pse); }),
                 kPercentDecimals)},
        // The illusion falls as the PSE rises: its low bound is the PSE's high one.
        {"illusion_ci95_low_pct", Printed(bound([&](const BootstrapFigures& b) {
                                              // With a PSE interval of -6 to -4 px, the low bound
                                              // is worked out from -4 and the high one from -6;
                                              // taking them in the same order would print the
                                              // interval reversed.
                                              return IllusionPercent(reference, b.Pse.High);
                                          }),
                                          kPercentDecimals)},
        {"illusion_ci95_high_pct", Printed(bound([&](const BootstrapFigures& b) {
                                               return IllusionPercent(reference, b.Pse.Low);
                                           }),
                                           kPercentDecimals)},
        {"sigma_px", Printed(of([](const Fit& f) { return f.Sigma; }), kFitPixelDecimals)},
        {"jnd_px",
         Printed(of([&](const Fit& f) { return Jnd(function, f.Sigma); }), kFitPixelDecimals)},
        {"jnd_ci95_low_px",
         Printed(bound([&](const BootstrapFigures& b) { return Jnd(function, b.Spread.Low); }),
                 kFitPixelDecimals)},
        {"jnd_ci95_high_px",
         Printed(bound([&](const BootstrapFigures& b) { return Jnd(function, b.Spread.High); }),
                 kFitPixelDecimals)},
        {"lapse", Printed(of([](const Fit& f) { return f.Lapse; }), kLapseDecimals)},
        {"deviance", Printed(of([](const Fit& f) { return f.Deviance; }), kDevianceDecimals)},
        {"deviance_p", ci ? Value(PValue(ci->DevianceP)) : std::nullopt},
        {"bootstrap_samples", ci ? Value(std::to_string(ci->Samples)) : std::nullopt},
    };
}

} // namespace

std::vector<Field> ChoiceGroupFields(const ChoiceGroupSummary& group,
                                     const ChoiceSummary& summary) {
    // The order in which fields are added here is the order of the list.
    std::vector<Field> fields = {{"participant", group.Participant, true},
                                 {"session", group.Session, true}};
    // The condition key is left out altogether, not just left empty, when the records have no
    // conditions; code that reads the fields tests the same flag.
    if (summary.Shape.Designed)
        fields.push_back({"condition", group.Condition, true});
    fields.push_back({"procedure", group.Procedure, true});
    fields.push_back({"trials", Counted(group.Trials)});
    fields.push_back({"levels", Counted(group.Counts.size())});
    Append(fields, FitFields(group, summary.Options.Fit.Function));
    fields.push_back({"reversals", Counted(group.Reversals)});
    fields.push_back({"reversal_mean_px", Printed(group.ReversalMean, kFitPixelDecimals)});
    fields.push_back({"psi_pse_px", Printed(group.PsiPse, kFitPixelDecimals)});
    // Filled when Fitted holds a NoFit, the case in which the fit's own figures above are empty.
    const NoFit* none = std::get_if<NoFit>(&group.Fitted);
    fields.push_back({"no_fit", none ? Value(NoFitReason(*none)) : std::nullopt, true});
    return fields;
}

// Reuses group keys such as "pse_px" and "illusion_pct", but here they hold means over
// participants, and the bounds belong to those means, not to a bootstrap.
std::vector<Field> ChoicePooledFields(const ChoicePooled& pooled, RecordShape shape) {
    std::vector<Field> fields;
    if (shape.Designed)
        fields.push_back({"condition", pooled.Condition, true});
    fields.push_back({"participants", Counted(pooled.Participants)});
    Append(fields, SampleFields(pooled.Pse, "pse_px", "sd_pse_px", "pse_ci95_low_px",
                                "pse_ci95_high_px", kFitPixelDecimals));
    Append(fields,
           SampleFields(pooled.Illusion, "illusion_pct", "sd_illusion_pct", "illusion_ci95_low_pct",
                        "illusion_ci95_high_pct", kPercentDecimals));
    Append(fields, TestFields(pooled.IllusionTest));
    return fields;
}

std::vector<Field> MethodPairFields(const MethodPair& pair, RecordShape shape) {
    std::vector<Field> fields = {{"participant", pair.Participant, true}};
    if (shape.Designed)
        fields.push_back({"condition", pair.Condition, true});
    // Both methods' diameters are rounded alike, with kPixelDecimals, so that they compare
    // directly. The difference is forced choice minus adjustment, taken before rounding, so its
    // last digit can differ from that of the two printed illusions subtracted.
    Append(
        fields,
        {{"adjustment_matched_diameter_px", Printed(pair.AdjustmentMatched, kPixelDecimals)},
         {"forced_choice_matched_diameter_px", Printed(pair.ForcedChoiceMatched, kPixelDecimals)},
         {"adjustment_illusion_pct", Printed(pair.Adjustment, kPercentDecimals)},
         {"forced_choice_illusion_pct", Printed(pair.ForcedChoice, kPercentDecimals)},
         {"difference_pct", Printed(pair.ForcedChoice - pair.Adjustment, kPercentDecimals)}});
    return fields;
}

std::vector<Field> MethodTestFields(const MethodComparison& comparison, RecordShape shape) {
    std::vector<Field> fields;
    if (shape.Designed)
        fields.push_back({"condition", comparison.Condition, true});
    // Counts only participants who form a pair, which is the sample the difference and its test
    // rest on.
    fields.push_back({"participants", Counted(comparison.Pairs.size())});
    Append(fields,
           SampleFields(comparison.Difference, "difference_pct", "sd_difference_pct",
                        "difference_ci95_low_pct", "difference_ci95_high_pct", kPercentDecimals));
    Append(fields, TestFields(comparison.Test));
    return fields;
}

} // namespace report
