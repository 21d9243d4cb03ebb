/*
 * Writes the forced-choice summary as text, CSV or JSON, after the adjustment's results when there
 * are any. Every format draws its figures from the field lists of ChoiceFields, so that a number
 * is rounded the same way everywhere. The text report picks fields by key into aligned tables and
 * sentences; CSV goes through rows labelled with their kind, gathered into one table; JSON writes
 * the lists as nested arrays. Whether a condition appears is decided by the shape's Designed flag,
 * which headings, cells and fields must all follow together.
 */
#include "ChoiceFormats.h"

#include "ChoiceCoverage.h"
#include "ChoiceFields.h"
#include "Formats.h"
#include "JsonWriting.h"
#include "Precision.h"
#include "TextWriting.h"
#include "translations/Translate.h"

#include <algorithm>

namespace report {

namespace {

// Any value other than Logistic is called the cumulative Gaussian, so a further Sigmoid needs its
// own branch here.
std::string FunctionName(Sigmoid function) {
    return function == Sigmoid::Logistic
               ? text::translate("ptalvik-report", "the logistic")
               : text::translate("ptalvik-report", "the cumulative Gaussian");
}

std::string Description(const ChoiceFitOptions& options) {
    // The test is whether a fixed rate is present, not its value: a rate fixed at 0 is still
    // reported as fixed.
    const std::string lapse =
        options.Fit.FixedLapse
            ? text::Fill(text::translate("ptalvik-report", "lapse rate fixed at %1"),
                         {Fixed(*options.Fit.FixedLapse, kLapseDecimals)})
            : text::Fill(text::translate("ptalvik-report", "lapse rate free in [0, %1]"),
                         {Fixed(kMostLapse, 2)});
    const std::string intervals =
        options.BootstrapSamples > 0
            ? text::Fill(
                  text::translate("ptalvik-report",
                                  "95% intervals from %1 parametric bootstrap samples "
                                  "(seed %2)"),
                  {std::to_string(options.BootstrapSamples), std::to_string(options.BootstrapSeed)})
            : text::translate("ptalvik-report", "no bootstrap intervals");
    // In this formula the PSE is the 0.5 point whatever the lapse rate: with 0.02 the curve runs
    // from 0.02 to 0.98, and at x = PSE it is 0.02 + 0.96 * 0.5 = 0.5.
    return text::Fill(text::translate("ptalvik-report",
                                      "Forced choice: P(adjustable judged larger) = lapse + (1 - 2 "
                                      "lapse) F((x - PSE) / sigma), F %1, %2, by maximum "
                                      "likelihood; x and the PSE in px of radius, adjustable "
                                      "minus reference; %3.\n"),
                      {FunctionName(options.Fit.Function), lapse, intervals});
}

// Must list its columns in the order of GroupCells, since heading and cells are matched by
// position only.
Row GroupHeading(RecordShape shape) {
    Row heading = {text::translate("ptalvik-report", "participant"),
                   text::translate("ptalvik-report", "session")};
    if (shape.Designed)
        heading.push_back(text::translate("ptalvik-report", "condition"));
    const Row figures = {text::translate("ptalvik-report", "procedure"),
                         text::translate("ptalvik-report", "trials"),
                         text::translate("ptalvik-report", "levels"),
                         text::translate("ptalvik-report", "PSE px"),
                         text::translate("ptalvik-report", "95% CI px"),
                         text::translate("ptalvik-report", "matched px"),
                         text::translate("ptalvik-report", "illusion %"),
                         text::translate("ptalvik-report", "95% CI %"),
                         text::translate("ptalvik-report", "JND px"),
                         text::translate("ptalvik-report", "95% CI px"),
                         text::translate("ptalvik-report", "lapse"),
                         text::translate("ptalvik-report", "deviance"),
                         text::translate("ptalvik-report", "p"),
                         text::translate("ptalvik-report", "reversals"),
                         text::translate("ptalvik-report", "mean px")};
    heading.insert(heading.end(), figures.begin(), figures.end());
    return heading;
}

// Fields are found by key, so a key renamed in ChoiceGroupFields has to be renamed here too. Each
// interval takes two fields but fills one cell, which is why there are fewer columns than fields.
Row GroupCells(const std::vector<Field>& fields, RecordShape shape) {
    Row cells = {Shown(fields, "participant"), Shown(fields, "session")};
    if (shape.Designed)
        cells.push_back(Shown(fields, "condition"));
    const Row figures = {Shown(fields, "procedure"),
                         Shown(fields, "trials"),
                         Shown(fields, "levels"),
                         Shown(fields, "pse_px"),
                         Bracketed(fields, "pse_ci95_low_px", "pse_ci95_high_px"),
                         Shown(fields, "matched_diameter_px"),
                         Shown(fields, "illusion_pct"),
                         Bracketed(fields, "illusion_ci95_low_pct", "illusion_ci95_high_pct"),
                         Shown(fields, "jnd_px"),
                         Bracketed(fields, "jnd_ci95_low_px", "jnd_ci95_high_px"),
                         Shown(fields, "lapse"),
                         Shown(fields, "deviance"),
                         Shown(fields, "deviance_p"),
                         Shown(fields, "reversals"),
                         Shown(fields, "reversal_mean_px")};
    cells.insert(cells.end(), figures.begin(), figures.end());
    return cells;
}

// Works on any list that ends with the t, df and p fields. Callers check first that the test
// exists, as without it the three values are empty.
std::string TestResult(const std::vector<Field>& fields) {
    return "t(" + Shown(fields, "df") + ") = " + Shown(fields, "t") + ", p = " + Shown(fields, "p");
}

// The comma belongs to the fragment, so that a sentence without conditions closes up with no stray
// punctuation.
std::string Over(const std::string& condition, RecordShape shape) {
    return shape.Designed ? ", " + condition : "";
}

std::string PooledLines(const ChoiceSummary& choice) {
    const RecordShape shape = choice.Shape;
    std::string lines;
    for (const ChoicePooled& pooled : choice.Pooled) {
        const std::vector<Field> fields = ChoicePooledFields(pooled, shape);
        std::string line = text::Fill(
            text::translate("ptalvik-report",
                            "over %1 participants%2: PSE %3 px, 95% CI %4; illusion %5 %, 95% CI "
                            "%6; t test of the illusion against 0: "),
            {std::to_string(pooled.Participants), Over(pooled.Condition, shape),
             Shown(fields, "pse_px"), Bracketed(fields, "pse_ci95_low_px", "pse_ci95_high_px"),
             Shown(fields, "illusion_pct"),
             Bracketed(fields, "illusion_ci95_low_pct", "illusion_ci95_high_pct")});
        // The mean and interval are printed even where no test could be made; only the end of the
        // sentence changes.
        lines += line + (pooled.IllusionTest ? TestResult(fields)
                                             : text::translate("ptalvik-report", "not defined"));
        lines += '\n';
    }
    return lines;
}

// One walk over the comparisons fills two things: a table with the pairs of all conditions, and a
// line of test results per comparison, which is printed below the table.
std::string ComparisonText(const ChoiceSummary& choice) {
    const RecordShape shape = choice.Shape;
    std::vector<Row> rows = {{text::translate("ptalvik-report", "participant")}};
    if (shape.Designed)
        rows[0].push_back(text::translate("ptalvik-report", "condition"));
    // These five headings stand in the order of the keys looped over below; change both together.
    rows[0].push_back(text::translate("ptalvik-report", "adjustment px"));
    rows[0].push_back(text::translate("ptalvik-report", "forced choice px"));
    rows[0].push_back(text::translate("ptalvik-report", "adjustment %"));
    rows[0].push_back(text::translate("ptalvik-report", "forced choice %"));
    rows[0].push_back(text::translate("ptalvik-report", "difference %"));
    std::string tests;
    for (const MethodComparison& comparison : choice.Comparisons) {
        for (const MethodPair& pair : comparison.Pairs) {
            const std::vector<Field> fields = MethodPairFields(pair, shape);
            Row row = {pair.Participant};
            if (shape.Designed)
                row.push_back(pair.Condition);
            for (const char* key :
                 {"adjustment_matched_diameter_px", "forced_choice_matched_diameter_px",
                  "adjustment_illusion_pct", "forced_choice_illusion_pct", "difference_pct"})
                row.push_back(Shown(fields, key));
            rows.push_back(row);
        }
        // This list describes the whole comparison, unlike the one of the same name in the loop
        // above, which describes a single pair.
        const std::vector<Field> fields = MethodTestFields(comparison, shape);
        tests +=
            text::Fill(
                text::translate("ptalvik-report",
                                "paired t test of the illusion, forced choice minus "
                                "adjustment, %1 participants with both%2: "),
                {std::to_string(comparison.Pairs.size()), Over(comparison.Condition, shape)}) +
            (comparison.Test
                 ? TestResult(fields) +
                       text::Fill(text::translate("ptalvik-report", "; difference %1 %, 95% CI %2"),
                                  {Shown(fields, "difference_pct"),
                                   Bracketed(fields, "difference_ci95_low_pct",
                                             "difference_ci95_high_pct")})
                 : text::translate("ptalvik-report",
                                   "not defined with fewer than two such participants or "
                                   "no spread")) +
            '\n';
    }
    // The number given to Aligned matches the leading columns that hold words: participant, and
    // condition where there is one.
    return text::translate("ptalvik-report",
                           "\nMethod comparison: the PSE by adjustment (the mean of the trials) "
                           "and by forced choice (fitted over the sessions), as the matched "
                           "diameter and as the illusion:\n") +
           Aligned(rows, shape.Designed ? 2 : 1) + tests;
}

// Puts together the description, the table of groups, the notes and the pooled lines, then the
// method comparison if there is one. A group without a fit keeps its row in the table, and a note
// gives the reason.
std::string ChoiceText(const ChoiceSummary& choice) {
    const RecordShape shape = choice.Shape;
    std::vector<Row> rows = {GroupHeading(shape)};
    std::string notes;
    for (const ChoiceGroupSummary& group : choice.Groups) {
        const std::vector<Field> fields = ChoiceGroupFields(group, choice);
        rows.push_back(GroupCells(fields, shape));
        if (const NoFit* none = std::get_if<NoFit>(&group.Fitted))
            notes += group.Participant + " " + group.Session + Over(group.Condition, shape) + ": " +
                     NoFitReason(*none) + '\n';
    }
    // Collects each procedure once, in order of appearance, so that its coverage note isn't
    // repeated for every group. Groups without intervals are passed over, as the note speaks of
    // printed intervals.
    std::vector<std::string> procedures;
    for (const ChoiceGroupSummary& group : choice.Groups)
        if (group.Intervals &&
            std::find(procedures.begin(), procedures.end(), group.Procedure) == procedures.end())
            procedures.push_back(group.Procedure);
    for (const std::string& procedure : procedures)
        if (const auto note = CoverageNote(procedure))
            notes += *note;
    // Four leading word columns with conditions (participant, session, condition, procedure),
    // three without.
    std::string text = Description(choice.Options) + Aligned(rows, shape.Designed ? 4 : 3) + notes +
                       PooledLines(choice);
    if (!choice.Comparisons.empty())
        text += ComparisonText(choice);
    return text;
}

// Labels each list of fields with the kind of row it makes, so that different results can share
// one table.
KindRows AdjustmentRows(const ClassSummary& summary) {
    const RecordShape shape = summary.Shape;
    KindRows rows;
    for (const GroupSummary& group : summary.Groups)
        rows.emplace_back("participant", GroupFields(group, shape));
    for (const PooledSummary& pooled : summary.Pooled)
        rows.emplace_back("pooled", PooledFields(pooled, shape));
    // The ANOVA and the comparisons with the control are between conditions, so without conditions
    // the rows end here.
    if (!shape.Designed)
        return rows;
    rows.emplace_back("anova", AnovaFields(summary.Tests.Anova));
    for (const ControlComparison& comparison : summary.Tests.AgainstControl)
        rows.emplace_back("paired_t", ControlComparisonFields(comparison));
    return rows;
}

// The kinds differ from those of AdjustmentRows, "choice_pooled" against "pooled" for instance, so
// that a reader of the joint table can tell the methods apart. Each comparison's test row follows
// directly after its pairs.
KindRows ChoiceRows(const ChoiceSummary& choice) {
    const RecordShape shape = choice.Shape;
    KindRows rows;
    for (const ChoiceGroupSummary& group : choice.Groups)
        rows.emplace_back("choice", ChoiceGroupFields(group, choice));
    for (const ChoicePooled& pooled : choice.Pooled)
        rows.emplace_back("choice_pooled", ChoicePooledFields(pooled, shape));
    for (const MethodComparison& comparison : choice.Comparisons) {
        for (const MethodPair& pair : comparison.Pairs)
            rows.emplace_back("methods", MethodPairFields(pair, shape));
        rows.emplace_back("methods_paired_t", MethodTestFields(comparison, shape));
    }
    return rows;
}

} // namespace

// `adjustment` may be null, which leaves the forced-choice part alone; the other formats treat it
// the same way.
std::string ChoiceTextReport(const ClassSummary* adjustment, const ChoiceSummary& choice) {
    return adjustment ? TextTable(*adjustment) + '\n' + ChoiceText(choice) : ChoiceText(choice);
}

SummaryTable ChoiceTableOf(const ClassSummary* adjustment, const ChoiceSummary& choice) {
    KindRows rows = adjustment ? AdjustmentRows(*adjustment) : KindRows{};
    // The temporary returned by ChoiceRows lives until the loop ends, so its rows can be moved
    // out.
    for (auto& row : ChoiceRows(choice))
        rows.push_back(std::move(row));
    std::vector<std::vector<Field>> kinds;
    // The fields are copied, not moved, because `rows` is passed on as well and must still hold
    // them.
    for (const auto& [kind, fields] : rows)
        kinds.push_back(fields);
    return TableOfRows(kinds, rows);
}

std::string ChoiceCsvReport(const ClassSummary* adjustment, const ChoiceSummary& choice) {
    return CsvOf(ChoiceTableOf(adjustment, choice));
}

// Builds the arrays first and then the text around them. The pairs of all comparisons go into one
// flat array, where the condition field, if there are conditions, tells them apart.
std::string ChoiceJsonReport(const ClassSummary* adjustment, const ChoiceSummary& choice) {
    const RecordShape shape = choice.Shape;
    std::vector<std::vector<Field>> groups, pooled, pairs, tests;
    for (const ChoiceGroupSummary& group : choice.Groups)
        groups.push_back(ChoiceGroupFields(group, choice));
    for (const ChoicePooled& one : choice.Pooled)
        pooled.push_back(ChoicePooledFields(one, shape));
    for (const MethodComparison& comparison : choice.Comparisons) {
        for (const MethodPair& pair : comparison.Pairs)
            pairs.push_back(MethodPairFields(pair, shape));
        tests.push_back(MethodTestFields(comparison, shape));
    }
    std::string json = "{\n";
    if (adjustment)
        json += JsonMembers(*adjustment) + ",\n";
    // Each optional part brings its own separating comma: the adjustment's members end with one
    // and the method comparison starts with one, so that leaving either out still gives valid
    // JSON. The indents passed to JsonArray follow the depth of nesting.
    json += "  \"forced_choice\": {\n    \"participants\": " + JsonArray(groups, "    ") +
            ",\n    \"pooled\": " + JsonArray(pooled, "    ");
    // Without comparisons the member is left out altogether, whereas "participants" and "pooled"
    // are written even when their lists are empty.
    if (!choice.Comparisons.empty())
        json += ",\n    \"method_comparison\": {\n      \"participants\": " +
                JsonArray(pairs, "      ") +
                ",\n      \"paired_t_tests\": " + JsonArray(tests, "      ") + "\n    }";
    return json + "\n  }\n}\n";
}

} // namespace report
