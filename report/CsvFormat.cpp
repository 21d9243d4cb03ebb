#include "CsvWriting.h"
#include "Fields.h"
#include "Formats.h"

#include <algorithm>

namespace report {

namespace {

// Every key of either kind of row, in the order they come, with "row" first.
std::vector<std::string> Header(const std::vector<Field>& group, const std::vector<Field>& pooled) {
    std::vector<std::string> keys = {"row"};
    for (const auto* fields : {&group, &pooled})
        for (const Field& field : *fields)
            if (std::find(keys.begin(), keys.end(), field.Key) == keys.end())
                keys.emplace_back(field.Key);
    return keys;
}

std::vector<std::string> Row(const std::string& kind, const std::vector<Field>& fields,
                             const std::vector<std::string>& header) {
    std::vector<std::string> cells = {kind};
    for (std::size_t i = 1; i < header.size(); ++i) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const Field& f) { return f.Key == header[i]; });
        cells.push_back(field != fields.end() && field->Value ? *field->Value : "");
    }
    return cells;
}

} // namespace

std::string CsvTable(const ClassSummary& summary) {
    const std::vector<Field> pooled = PooledFields(summary.Pooled);
    const std::vector<std::string> header = Header(GroupFields(GroupSummary{}), pooled);
    std::string csv = CsvLine(header);
    for (const GroupSummary& group : summary.Groups)
        csv += CsvLine(Row("participant", GroupFields(group), header));
    return csv + CsvLine(Row("pooled", pooled, header));
}

} // namespace report
