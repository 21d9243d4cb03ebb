/*
 * Prints a class summary as one table whose rows are of different kinds. The kinds' keys are first
 * merged into one header, then each row is laid out against that header, so every line has the
 * same number of cells.
 */
#include "CsvWriting.h"
#include "Fields.h"
#include "Formats.h"

#include <algorithm>

namespace report {

namespace {

// Every key of every kind of row, in the order they come, with "row" first.
std::vector<std::string> Header(const std::vector<std::vector<Field>>& kinds) {
    // A key that several kinds share, such as "participants" or "p", gets one column, placed where
    // it first occurs.
    std::vector<std::string> keys = {"row"};
    for (const std::vector<Field>& fields : kinds)
        for (const Field& field : fields)
            if (std::find(keys.begin(), keys.end(), field.Key) == keys.end())
                keys.emplace_back(field.Key);
    return keys;
}

std::vector<std::string> Row(const std::string& kind, const std::vector<Field>& fields,
                             const std::vector<std::string>& header) {
    std::vector<std::string> cells = {kind};
    for (std::size_t i = 1; i < header.size(); ++i) {
        // A key this kind lacks and a figure that is undefined both give an empty cell. A field
        // whose key is not in the header is dropped without notice, so a new kind of row must also
        // be added to the kinds in CsvTable.
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const Field& f) { return f.Key == header[i]; });
        cells.push_back(field != fields.end() && field->Value ? *field->Value : "");
    }
    return cells;
}

} // namespace

std::string CsvTable(const ClassSummary& summary) {
    const RecordShape shape = summary.Shape;
    // Default summaries serve here for their keys alone. The keys depend on the shape and not on
    // the values, so the header fits the real rows as long as both use the same shape.
    std::vector<std::vector<Field>> kinds = {GroupFields(GroupSummary{}, shape),
                                             PooledFields(PooledSummary{}, shape)};
    if (shape.Designed) {
        kinds.push_back(AnovaFields(ConditionAnova{}));
        kinds.push_back(ControlComparisonFields(ControlComparison{}));
    }
    const std::vector<std::string> header = Header(kinds);
    std::string csv = CsvLine(header);
    for (const GroupSummary& group : summary.Groups)
        csv += CsvLine(Row("participant", GroupFields(group, shape), header));
    for (const PooledSummary& pooled : summary.Pooled)
        csv += CsvLine(Row("pooled", PooledFields(pooled, shape), header));
    if (!shape.Designed)
        return csv;
    csv += CsvLine(Row("anova", AnovaFields(summary.Tests.Anova), header));
    for (const ControlComparison& comparison : summary.Tests.AgainstControl)
        csv += CsvLine(Row("paired_t", ControlComparisonFields(comparison), header));
    return csv;
}

} // namespace report
