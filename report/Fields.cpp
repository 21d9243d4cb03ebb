#include "Fields.h"

#include "Precision.h"

namespace report {

namespace {

std::optional<std::string> Printed(const std::optional<double>& value, int decimals) {
    return value ? std::optional<std::string>(Fixed(*value, decimals)) : std::nullopt;
}

std::optional<double> MeanOf(const std::optional<SampleFigures>& figures) {
    return figures ? std::optional<double>(figures->Mean) : std::nullopt;
}

std::optional<double> SdOf(const std::optional<SampleFigures>& figures) {
    return figures ? figures->Sd : std::nullopt;
}

std::optional<double> CiBound(const std::optional<SampleFigures>& figures, bool high) {
    if (!figures || !figures->Ci95)
        return std::nullopt;
    return high ? figures->Ci95->High : figures->Ci95->Low;
}

// The figures a participant's row and the pooled row share.
std::vector<Field> Figures(const std::optional<SampleFigures>& left,
                           const std::optional<double>& right,
                           const std::optional<SampleFigures>& illusion,
                           const std::optional<double>& below, const std::optional<double>& above) {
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

} // namespace

std::vector<Field> GroupFields(const GroupSummary& group) {
    std::vector<Field> fields = {
        {"participant", group.Participant, true},
        {"session", group.Session, true},
        {"trials", std::to_string(group.Trials)},
    };
    for (Field& field : Figures(group.LeftDiameter, group.RightDiameter, group.Illusion,
                                group.IllusionStartedBelow, group.IllusionStartedAbove))
        fields.push_back(std::move(field));
    return fields;
}

std::vector<Field> PooledFields(const PooledSummary& pooled) {
    std::vector<Field> fields = {
        {"participants", std::to_string(pooled.Participants)},
        {"trials", std::to_string(pooled.Trials)},
    };
    for (Field& field : Figures(pooled.LeftDiameter, pooled.RightDiameter, pooled.Illusion,
                                pooled.IllusionStartedBelow, pooled.IllusionStartedAbove))
        fields.push_back(std::move(field));
    const std::optional<TTest>& test = pooled.IllusionTest;
    fields.push_back(
        {"t", test ? std::optional<std::string>(Fixed(test->T, kTDecimals)) : std::nullopt});
    fields.push_back(
        {"df", test ? std::optional<std::string>(std::to_string(test->Df)) : std::nullopt});
    fields.push_back({"p", test ? std::optional<std::string>(PValue(test->P)) : std::nullopt});
    return fields;
}

} // namespace report
