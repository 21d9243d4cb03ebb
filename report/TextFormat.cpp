/*
 * Renders a record's summary as plain text: a table, then the statistical tests in words and a
 * closing legend. TextTable drives it, collecting rows for Aligned and keeping the test lines in a
 * separate string, since column widths are known only once the last row is in. The record's shape
 * decides which optional columns appear, so headings and cells must follow the same flags in the
 * same order. A test without a result still gets its line, which says why.
 */
#include "Fields.h"
#include "Formats.h"
#include "TextWriting.h"
#include "translations/Translate.h"

namespace report {

namespace {

// One heading for each cell that FigureCells makes before the sizes. Nothing but position ties a
// heading to its figure, so a column added here needs its cell at the same place there.
Row FigureHeading() {
    return {text::translate("ptalvik-report", "trials"),
            text::translate("ptalvik-report", "left px"),
            text::translate("ptalvik-report", "SD px"),
            text::translate("ptalvik-report", "right px"),
            text::translate("ptalvik-report", "illusion %"),
            text::translate("ptalvik-report", "SD %"),
            text::translate("ptalvik-report", "95% CI %"),
            text::translate("ptalvik-report", "below %"),
            text::translate("ptalvik-report", "above %")};
}

Row SizeHeading() {
    return {text::translate("ptalvik-report", "left mm"),
            text::translate("ptalvik-report", "SD mm"),
            text::translate("ptalvik-report", "right mm"),
            text::translate("ptalvik-report", "left deg"),
            text::translate("ptalvik-report", "SD deg"),
            text::translate("ptalvik-report", "right deg")};
}

// The condition goes third because TextTable puts it there in its rows and counts it among the
// left-aligned labels. With neither option the row has 2 + 9 = 11 cells; with a design and a
// viewing distance it has 2 + 1 + 9 + 6 = 18.
Row Heading(RecordShape shape) {
    Row heading = {text::translate("ptalvik-report", "participant"),
                   text::translate("ptalvik-report", "session")};
    if (shape.Designed)
        heading.push_back(text::translate("ptalvik-report", "condition"));
    const Row figures = FigureHeading();
    heading.insert(heading.end(), figures.begin(), figures.end());
    if (shape.ViewingDistance) {
        const Row sizes = SizeHeading();
        heading.insert(heading.end(), sizes.begin(), sizes.end());
    }
    return heading;
}

// The figure columns of a row, after its labels.
Row FigureCells(const std::vector<Field>& fields, RecordShape shape) {
    // Ten fields fill nine cells, as the two ends of the confidence interval share one; Bracketed
    // shortens that cell to "-" where the low end is "-".
    Row cells = {Shown(fields, "trials"),
                 Shown(fields, "mean_left_diameter_px"),
                 Shown(fields, "sd_left_diameter_px"),
                 Shown(fields, "right_diameter_px"),
                 Shown(fields, "illusion_pct"),
                 Shown(fields, "sd_illusion_pct"),
                 Bracketed(fields, "illusion_ci95_low_pct", "illusion_ci95_high_pct"),
                 Shown(fields, "illusion_started_below_pct"),
                 Shown(fields, "illusion_started_above_pct")};
    // The flag that adds SizeHeading's columns in Heading; the keys follow that order, millimetres
    // before degrees.
    if (shape.ViewingDistance)
        for (const char* key :
             {"mean_left_diameter_mm", "sd_left_diameter_mm", "right_diameter_mm",
              "mean_left_diameter_deg", "sd_left_diameter_deg", "right_diameter_deg"})
            cells.push_back(Shown(fields, key));
    return cells;
}

// Looks up df, t and p, so the fields of pooled summaries and of control comparisons must both use
// these keys.
std::string TestResult(const std::vector<Field>& fields) {
    return "t(" + Shown(fields, "df") + ") = " + Shown(fields, "t") + ", p = " + Shown(fields, "p");
}

std::string TestLine(const PooledSummary& pooled, RecordShape shape) {
    const std::string what =
        shape.Designed
            ? text::Fill(
                  text::translate("ptalvik-report",
                                  "t test of the illusion against 0, over participants, %1: "),
                  {pooled.Condition})
            : text::translate("ptalvik-report",
                              "t test of the illusion against 0, over participants: ");
    // The reasons below are tried in order: the last is reached only with two or more
    // participants, which is why it can put the missing test down to equal means.
    if (pooled.IllusionTest)
        return what + TestResult(PooledFields(pooled, shape)) + '\n';
    if (pooled.Participants < 2)
        return what +
               text::translate("ptalvik-report", "not defined with fewer than two participants\n");
    return what + text::translate("ptalvik-report",
                                  "not defined: every participant's mean illusion is the same\n");
}

std::string AnovaLine(const ConditionAnova& anova) {
    const std::vector<Field> fields = AnovaFields(anova);
    const std::string what = text::Fill(
        text::translate("ptalvik-report",
                        "repeated-measures ANOVA of the illusion over the %1 conditions, %2 "
                        "participants with trials in each: "),
        {std::to_string(anova.Conditions), std::to_string(anova.Participants)});
    if (anova.Test)
        return what + "F(" + Shown(fields, "df_conditions") + ", " + Shown(fields, "df_error") +
               ") = " + Shown(fields, "F") + ", p = " + Shown(fields, "p") + '\n';
    // The conditions are tested first, so one condition with one participant is put down to the
    // condition. The final message is left for two or more of both.
    if (anova.Conditions < 2)
        return what + text::translate("ptalvik-report", "not defined with a single condition\n");
    if (anova.Participants < 2)
        return what + text::translate("ptalvik-report",
                                      "not defined with fewer than two such participants\n");
    return what + text::translate("ptalvik-report",
                                  "not defined: nothing varies beyond participant and condition\n");
}

std::string ComparisonLine(const ControlComparison& comparison) {
    const std::vector<Field> fields = ControlComparisonFields(comparison);
    const std::string what = text::Fill(
        text::translate(
            "ptalvik-report",
            "paired t test of the illusion, %1 against control, %2 participants with both: "),
        {comparison.Condition, std::to_string(comparison.Participants)});
    if (comparison.Test)
        return what + TestResult(fields) +
               text::Fill(
                   text::translate("ptalvik-report", "; difference %1 %, 95% CI %2\n"),
                   {Shown(fields, "difference_pct"),
                    Bracketed(fields, "difference_ci95_low_pct", "difference_ci95_high_pct")});
    // The newline is part of the translated text here, so a translation has to keep it or the next
    // line would run on.
    if (comparison.Participants < 2)
        return what + text::translate("ptalvik-report",
                                      "not defined with fewer than two such participants\n");
    return what + text::translate("ptalvik-report",
                                  "not defined: every participant's difference is the same\n");
}

} // namespace

std::string TextTable(const ClassSummary& summary) {
    const RecordShape shape = summary.Shape;
    // The heading must come first and be at least as long as the rows after it: Aligned sizes its
    // list of widths from the first row and indexes it by cell.
    std::vector<Row> rows = {Heading(shape)};
    for (const GroupSummary& group : summary.Groups) {
        Row row = {group.Participant, group.Session};
        if (shape.Designed)
            row.push_back(group.Condition);
        const Row figures = FigureCells(GroupFields(group, shape), shape);
        row.insert(row.end(), figures.begin(), figures.end());
        rows.push_back(row);
    }
    std::string tests;
    for (const PooledSummary& pooled : summary.Pooled) {
        // The count takes the participant column and the empty string holds the session's place;
        // without it the figures would slide one column to the left.
        Row row = {text::Fill(text::translate("ptalvik-report", "mean of %1 participants"),
                              {std::to_string(pooled.Participants)}),
                   ""};
        if (shape.Designed)
            row.push_back(pooled.Condition);
        const Row figures = FigureCells(PooledFields(pooled, shape), shape);
        row.insert(row.end(), figures.begin(), figures.end());
        rows.push_back(row);
        tests += TestLine(pooled, shape);
    }
    if (shape.Designed) {
        tests += AnovaLine(summary.Tests.Anova);
        for (const ControlComparison& comparison : summary.Tests.AgainstControl)
            tests += ComparisonLine(comparison);
    }
    // Three label columns with a condition, two without, matching the cells put before the
    // figures; a wrong count would align a label or a figure to the wrong side.
    return Aligned(rows, shape.Designed ? 3 : 2) + tests +
           text::translate(
               "ptalvik-report",
               "(-: not defined, for a single trial or participant or none of that kind)\n");
}

} // namespace report
