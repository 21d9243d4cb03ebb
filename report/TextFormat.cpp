#include "Fields.h"
#include "Formats.h"
#include "translations/Translate.h"

#include <algorithm>

namespace report {

namespace {

using Row = std::vector<std::string>;

// The column headings, in the language chosen.
Row Heading() {
    return {text::translate("ptalvik-report", "participant"),
            text::translate("ptalvik-report", "session"),
            text::translate("ptalvik-report", "trials"),
            text::translate("ptalvik-report", "left px"),
            text::translate("ptalvik-report", "SD px"),
            text::translate("ptalvik-report", "right px"),
            text::translate("ptalvik-report", "illusion %"),
            text::translate("ptalvik-report", "SD %"),
            text::translate("ptalvik-report", "95% CI %"),
            text::translate("ptalvik-report", "below %"),
            text::translate("ptalvik-report", "above %")};
}

std::string Value(const std::vector<Field>& fields, std::string_view key) {
    for (const Field& field : fields)
        if (field.Key == key)
            return field.Value.value_or("-");
    return "-";
}

// The figure columns of a row, after its participant and session.
Row FigureCells(const std::vector<Field>& fields) {
    const std::string low = Value(fields, "illusion_ci95_low_pct");
    const std::string high = Value(fields, "illusion_ci95_high_pct");
    return {Value(fields, "trials"),
            Value(fields, "mean_left_diameter_px"),
            Value(fields, "sd_left_diameter_px"),
            Value(fields, "right_diameter_px"),
            Value(fields, "illusion_pct"),
            Value(fields, "sd_illusion_pct"),
            low == "-" ? "-" : "[" + low + ", " + high + "]",
            Value(fields, "illusion_started_below_pct"),
            Value(fields, "illusion_started_above_pct")};
}

std::string Aligned(const std::vector<Row>& rows) {
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    std::string text;
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string pad(widths[i] - row[i].size(), ' ');
            line += (i ? "  " : "") + (i < 2 ? row[i] + pad : pad + row[i]);
        }
        text += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    }
    return text;
}

std::string TestLine(const PooledSummary& pooled) {
    const std::vector<Field> fields = PooledFields(pooled);
    if (pooled.IllusionTest)
        return text::Fill(text::translate("ptalvik-report",
                                          "t test of the illusion against 0, over "
                                          "participants: t(%1) = %2, p = %3\n"),
                          {Value(fields, "df"), Value(fields, "t"), Value(fields, "p")});
    if (pooled.Participants < 2)
        return text::translate("ptalvik-report",
                               "t test of the illusion against 0, over participants: "
                               "not defined with fewer than two participants\n");
    return text::translate("ptalvik-report",
                           "t test of the illusion against 0, over participants: not "
                           "defined: every participant's mean illusion is the "
                           "same\n");
}

} // namespace

std::string TextTable(const ClassSummary& summary) {
    std::vector<Row> rows = {Heading()};
    for (const GroupSummary& group : summary.Groups) {
        Row row = {group.Participant, group.Session};
        const Row figures = FigureCells(GroupFields(group));
        row.insert(row.end(), figures.begin(), figures.end());
        rows.push_back(row);
    }
    Row pooled = {text::Fill(text::translate("ptalvik-report", "mean of %1 participants"),
                             {std::to_string(summary.Pooled.Participants)}),
                  ""};
    const Row figures = FigureCells(PooledFields(summary.Pooled));
    pooled.insert(pooled.end(), figures.begin(), figures.end());
    rows.push_back(pooled);
    return Aligned(rows) + TestLine(summary.Pooled) +
           text::translate("ptalvik-report",
                           "(-: not defined, for a single trial or participant or none "
                           "of that kind)\n");
}

} // namespace report
