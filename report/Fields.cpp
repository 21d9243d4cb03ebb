/*
 * Turns summaries into ordered lists of key and printed value, which the output formats then lay
 * out. Small helpers take one figure out of an optional sample and pass an undefined one on as an
 * empty value, so the formats need not know why it is missing. The order of the fields here is the
 * order in the output, and which keys appear depends on the record's shape, never on the values.
 */
#include "Fields.h"

#include "Precision.h"

#include <cmath>

namespace report {

namespace {

// A figure out of range (sizes from an absurd millimetres per pixel) is
// not defined rather than "inf", which no format can carry.
std::optional<std::string> Printed(const std::optional<double>& value, int decimals) {
    // NaN is dropped here as well as infinity. The value must be present before it is read, so the
    // order of the two conditions matters.
    return value && std::isfinite(*value) ? std::optional<std::string>(Fixed(*value, decimals))
                                          : std::nullopt;
}

std::optional<double> MeanOf(const std::optional<SampleFigures>& figures) {
    return figures ? std::optional<double>(figures->Mean) : std::nullopt;
}

// Sd is itself optional: a sample can have a mean and still no SD, so it is passed on as it is.
std::optional<double> SdOf(const std::optional<SampleFigures>& figures) {
    return figures ? figures->Sd : std::nullopt;
}

// The interval can be missing although the sample has figures, so both are checked before a bound
// is read. `high` picks the upper bound, otherwise the lower.
std::optional<double> CiBound(const std::optional<SampleFigures>& figures, bool high) {
    if (!figures || !figures->Ci95)
        return std::nullopt;
    return high ? figures->Ci95->High : figures->Ci95->Low;
}

// For degrees of freedom, which are whole numbers and can be undefined along with their test.
std::optional<std::string> Count(const std::optional<int>& count) {
    return count ? std::optional<std::string>(std::to_string(*count)) : std::nullopt;
}

// The figures a participant's row and the pooled row share.
std::vector<Field> Figures(const std::optional<SampleFigures>& left,
                           const std::optional<double>& right,
                           const std::optional<SampleFigures>& illusion,
                           const std::optional<double>& below, const std::optional<double>& above) {
    // Participants' rows and pooled rows use the same keys, so in the CSV their figures stand in
    // the same columns. Renaming a key here renames it for both.
    return {
        {"mean_left_diameter_px", Printed(MeanOf(left), kPixelDecimals)},
        {"sd_left_diameter_px", Printed(SdOf(left), kPixelDecimals)},
        {"right_diameter_px", Printed(right, kPixelDecimals)},
        {"illusion_pct", Printed(MeanOf(illusion), kPercentDecimals)},
        {"sd_illusion_pct", Printed(SdOf(illusion), kPercentDecimals)},
        {"illusion_ci95_low_pct", Printed(CiBound(illusion, false), kPercentDecimals)},
        {"illusion_ci95_high_pct", Printed(CiBound(illusion, true), kPercentDecimals)},
        {"illusion_started_below_pct", Printed(below, kPercentDecimals)},
        {"illusion_started_above_pct", Printed(above, kPercentDecimals)},
    };
}

// Each unit has its own number of decimals. The keys are listed even where every size is
// undefined.
std::vector<Field> SizeFields(const SizeFigures& sizes) {
    return {
        {"mean_left_diameter_mm", Printed(MeanOf(sizes.LeftMm), kMmDecimals)},
        {"sd_left_diameter_mm", Printed(SdOf(sizes.LeftMm), kMmDecimals)},
        {"right_diameter_mm", Printed(sizes.RightMm, kMmDecimals)},
        {"mean_left_diameter_deg", Printed(MeanOf(sizes.LeftDeg), kDegreeDecimals)},
        {"sd_left_diameter_deg", Printed(SdOf(sizes.LeftDeg), kDegreeDecimals)},
        {"right_diameter_deg", Printed(sizes.RightDeg, kDegreeDecimals)},
    };
}

// Without a test, t, df and p are undefined together. The p value gets its text from PValue rather
// than from a fixed number of decimals.
std::vector<Field> TestFields(const std::optional<TTest>& test) {
    return {
        {"t", Printed(test ? std::optional<double>(test->T) : std::nullopt, kTDecimals)},
        {"df", Count(test ? std::optional<int>(test->Df) : std::nullopt)},
        {"p", test ? std::optional<std::string>(PValue(test->P)) : std::nullopt},
    };
}

// `more` is taken by value, so that its strings can be moved out instead of copied.
void Append(std::vector<Field>& fields, std::vector<Field> more) {
    for (Field& field : more)
        fields.push_back(std::move(field));
}

} // namespace

// Labels are marked as text so that JSON quotes them: a participant called 007 stays "007" and is
// not written as a number. An empty label is still a value, unlike an undefined figure.
std::vector<Field> GroupFields(const GroupSummary& group, RecordShape shape) {
    std::vector<Field> fields = {{"participant", group.Participant, true},
                                 {"session", group.Session, true}};
    if (shape.Designed)
        fields.push_back({"condition", group.Condition, true});
    fields.push_back({"trials", std::to_string(group.Trials)});
    Append(fields, Figures(group.LeftDiameter, group.RightDiameter, group.Illusion,
                           group.IllusionStartedBelow, group.IllusionStartedAbove));
    // Decided by the shape and not by whether this group has sizes, so all groups of one summary
    // have the same keys. CsvTable relies on this when it builds its header from an empty summary.
    if (shape.ViewingDistance)
        Append(fields, SizeFields(group.Sizes));
    return fields;
}

// There is no participant or session field here, so a pooled row's cells in those CSV columns stay
// empty. "participants" is a count and a different key from the "participant" label.
std::vector<Field> PooledFields(const PooledSummary& pooled, RecordShape shape) {
    std::vector<Field> fields;
    if (shape.Designed)
        fields.push_back({"condition", pooled.Condition, true});
    fields.push_back({"participants", std::to_string(pooled.Participants)});
    fields.push_back({"trials", std::to_string(pooled.Trials)});
    Append(fields, Figures(pooled.LeftDiameter, pooled.RightDiameter, pooled.Illusion,
                           pooled.IllusionStartedBelow, pooled.IllusionStartedAbove));
    if (shape.ViewingDistance)
        Append(fields, SizeFields(pooled.Sizes));
    Append(fields, TestFields(pooled.IllusionTest));
    return fields;
}

// The two counts are printed even where there is no test, while F, both degrees of freedom and p
// are then undefined together.
std::vector<Field> AnovaFields(const ConditionAnova& anova) {
    const std::optional<FTest>& test = anova.Test;
    return {
        {"participants", std::to_string(anova.Participants)},
        {"conditions", std::to_string(anova.Conditions)},
        {"F", Printed(test ? std::optional<double>(test->F) : std::nullopt, kFDecimals)},
        {"df_conditions", Count(test ? std::optional<int>(test->DfConditions) : std::nullopt)},
        {"df_error", Count(test ? std::optional<int>(test->DfError) : std::nullopt)},
        {"p", test ? std::optional<std::string>(PValue(test->P)) : std::nullopt},
    };
}

// The difference has keys of its own, so it does not fall into the illusion's columns in the CSV.
// The condition, the participants and the test's figures share their columns with the pooled rows.
std::vector<Field> ControlComparisonFields(const ControlComparison& comparison) {
    const std::optional<SampleFigures>& difference = comparison.Difference;
    std::vector<Field> fields = {
        {"condition", comparison.Condition, true},
        {"against", std::string("control"), true},
        {"participants", std::to_string(comparison.Participants)},
        {"difference_pct", Printed(MeanOf(difference), kPercentDecimals)},
        {"sd_difference_pct", Printed(SdOf(difference), kPercentDecimals)},
        {"difference_ci95_low_pct", Printed(CiBound(difference, false), kPercentDecimals)},
        {"difference_ci95_high_pct", Printed(CiBound(difference, true), kPercentDecimals)},
    };
    Append(fields, TestFields(comparison.Test));
    return fields;
}

// The first field with the key wins. A misspelt key gives the same "-" as an undefined figure, so
// it raises no error.
std::string Shown(const std::vector<Field>& fields, std::string_view key) {
    for (const Field& field : fields)
        if (field.Key == key)
            return field.Value.value_or("-");
    return "-";
}

} // namespace report
