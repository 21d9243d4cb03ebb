/*
 * Builds the report's JSON text from a summary: JsonMembers picks the members by whether the
 * records have conditions, and JsonDocument puts braces round them.
 */
#include "Fields.h"
#include "Formats.h"
#include "JsonWriting.h"

namespace report {

std::string JsonMembers(const ClassSummary& summary) {
    const RecordShape shape = summary.Shape;
    std::vector<std::vector<Field>> groups, pooled, comparisons;
    for (const GroupSummary& group : summary.Groups)
        groups.push_back(GroupFields(group, shape));
    for (const PooledSummary& one : summary.Pooled)
        pooled.push_back(PooledFields(one, shape));
    std::string json = "  \"participants\": " + JsonArray(groups);
    // Without conditions the pooled figures are one object, not an array, so Pooled must hold at
    // least one entry here.
    if (!shape.Designed)
        return json + ",\n  \"pooled\": " + JsonObject(pooled.front(), "  ");
    for (const ControlComparison& comparison : summary.Tests.AgainstControl)
        comparisons.push_back(ControlComparisonFields(comparison));
    // With conditions the pooled entries go under "conditions" instead.
    return json + ",\n  \"conditions\": " + JsonArray(pooled) +
           ",\n  \"anova\": " + JsonObject(AnovaFields(summary.Tests.Anova), "  ") +
           ",\n  \"paired_t_tests\": " + JsonArray(comparisons);
}

std::string JsonDocument(const ClassSummary& summary) {
    return "{\n" + JsonMembers(summary) + "\n}\n";
}

} // namespace report
