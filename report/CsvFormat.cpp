/*
 * Lays a summary out as one table of several kinds of rows, then prints it as CSV. TableOf
 * collects the keys and the rows, TableOfRows builds the header before any row, because AddRow
 * fills its cells by looking up the header's keys, and CsvOf turns the finished table into text.
 */
#include "CsvWriting.h"
#include "Fields.h"
#include "Formats.h"

#include <algorithm>

namespace report {

namespace {

// Every key of every kind of row, in the order they come, with "row" first.
void AddHeader(SummaryTable& table, const std::vector<std::vector<Field>>& kinds) {
    table.Header = {"row"};
    table.TextColumns = {true};
    for (const std::vector<Field>& fields : kinds)
        for (const Field& field : fields)
            if (std::find(table.Header.begin(), table.Header.end(), field.Key) ==
                table.Header.end()) {
                // A key that several kinds share gets one column, where it first comes: kinds with
                // a, b and b, c give row, a, b, c. The first kind also decides whether the column
                // is text.
                table.Header.emplace_back(field.Key);
                table.TextColumns.push_back(field.IsText);
            }
}

void AddRow(SummaryTable& table, const std::string& kind, const std::vector<Field>& fields) {
    std::vector<std::optional<std::string>> cells = {kind};
    // Cell 0 is the kind, already set, so the lookup starts at 1.
    for (std::size_t i = 1; i < table.Header.size(); ++i) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const Field& f) { return f.Key == table.Header[i]; });
        // A key this kind lacks and a figure that is not defined both become an empty cell. A
        // field whose key is not in the header is dropped.
        cells.push_back(field != fields.end() ? field->Value : std::nullopt);
    }
    table.Rows.push_back(std::move(cells));
}

} // namespace

SummaryTable TableOfRows(const std::vector<std::vector<Field>>& kinds, const KindRows& rows) {
    SummaryTable table;
    AddHeader(table, kinds);
    for (const auto& [kind, fields] : rows)
        AddRow(table, kind, fields);
    return table;
}

SummaryTable TableOf(const ClassSummary& summary) {
    const RecordShape shape = summary.Shape;
    // Default summaries serve for their keys alone, so the header has the paired tests' columns
    // even when there is no comparison to list.
    std::vector<std::vector<Field>> kinds = {GroupFields(GroupSummary{}, shape),
                                             PooledFields(PooledSummary{}, shape)};
    if (shape.Designed) {
        kinds.push_back(AnovaFields(ConditionAnova{}));
        kinds.push_back(ControlComparisonFields(ControlComparison{}));
    }
    KindRows rows;
    for (const GroupSummary& group : summary.Groups)
        rows.emplace_back("participant", GroupFields(group, shape));
    for (const PooledSummary& pooled : summary.Pooled)
        rows.emplace_back("pooled", PooledFields(pooled, shape));
    if (shape.Designed) {
        // The ANOVA gets its row even where its test is not defined.
        rows.emplace_back("anova", AnovaFields(summary.Tests.Anova));
        for (const ControlComparison& comparison : summary.Tests.AgainstControl)
            rows.emplace_back("paired_t", ControlComparisonFields(comparison));
    }
    return TableOfRows(kinds, rows);
}

std::string CsvOf(const SummaryTable& table) {
    std::string csv = CsvLine(table.Header);
    for (const auto& row : table.Rows) {
        std::vector<std::string> cells;
        for (const auto& cell : row)
            cells.push_back(cell.value_or(""));
        csv += CsvLine(cells);
    }
    return csv;
}

std::string CsvTable(const ClassSummary& summary) {
    return CsvOf(TableOf(summary));
}

} // namespace report
