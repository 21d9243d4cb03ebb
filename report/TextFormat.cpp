#include "Fields.h"
#include "Formats.h"

#include <algorithm>

namespace report {

namespace {

using Row = std::vector<std::string>;

const Row kHeading = {"participant", "session", "trials",   "left px", "SD px",  "right px",
                      "illusion %",  "SD %",    "95% CI %", "below %", "above %"};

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
    std::vector<std::size_t> widths(kHeading.size(), 0);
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
    const std::string what = "t test of the illusion against 0, over participants: ";
    const std::vector<Field> fields = PooledFields(pooled);
    if (pooled.IllusionTest)
        return what + "t(" + Value(fields, "df") + ") = " + Value(fields, "t") +
               ", p = " + Value(fields, "p") + '\n';
    if (pooled.Participants < 2)
        return what + "not defined with fewer than two participants\n";
    return what + "not defined: every participant's mean illusion is the same\n";
}

} // namespace

std::string TextTable(const ClassSummary& summary) {
    std::vector<Row> rows = {kHeading};
    for (const GroupSummary& group : summary.Groups) {
        Row row = {group.Participant, group.Session};
        const Row figures = FigureCells(GroupFields(group));
        row.insert(row.end(), figures.begin(), figures.end());
        rows.push_back(row);
    }
    Row pooled = {"mean of " + std::to_string(summary.Pooled.Participants) + " participants", ""};
    const Row figures = FigureCells(PooledFields(summary.Pooled));
    pooled.insert(pooled.end(), figures.begin(), figures.end());
    rows.push_back(pooled);
    return Aligned(rows) + TestLine(summary.Pooled) +
           "(-: not defined, for a single trial or participant or none of that kind)\n";
}

} // namespace report
