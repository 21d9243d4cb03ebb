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
                table.Header.emplace_back(field.Key);
                table.TextColumns.push_back(field.IsText);
            }
}

void AddRow(SummaryTable& table, const std::string& kind, const std::vector<Field>& fields) {
    std::vector<std::optional<std::string>> cells = {kind};
    for (std::size_t i = 1; i < table.Header.size(); ++i) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const Field& f) { return f.Key == table.Header[i]; });
        cells.push_back(field != fields.end() ? field->Value : std::nullopt);
    }
    table.Rows.push_back(std::move(cells));
}

} // namespace

SummaryTable TableOf(const ClassSummary& summary) {
    const RecordShape shape = summary.Shape;
    std::vector<std::vector<Field>> kinds = {GroupFields(GroupSummary{}, shape),
                                             PooledFields(PooledSummary{}, shape)};
    if (shape.Designed) {
        kinds.push_back(AnovaFields(ConditionAnova{}));
        kinds.push_back(ControlComparisonFields(ControlComparison{}));
    }
    SummaryTable table;
    AddHeader(table, kinds);
    for (const GroupSummary& group : summary.Groups)
        AddRow(table, "participant", GroupFields(group, shape));
    for (const PooledSummary& pooled : summary.Pooled)
        AddRow(table, "pooled", PooledFields(pooled, shape));
    if (!shape.Designed)
        return table;
    AddRow(table, "anova", AnovaFields(summary.Tests.Anova));
    for (const ControlComparison& comparison : summary.Tests.AgainstControl)
        AddRow(table, "paired_t", ControlComparisonFields(comparison));
    return table;
}

std::string CsvTable(const ClassSummary& summary) {
    const SummaryTable table = TableOf(summary);
    std::string csv = CsvLine(table.Header);
    for (const auto& row : table.Rows) {
        std::vector<std::string> cells;
        for (const auto& cell : row)
            cells.push_back(cell.value_or(""));
        csv += CsvLine(cells);
    }
    return csv;
}

} // namespace report
