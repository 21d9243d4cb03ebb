/*
 * Builds the document as text, from fields to objects to arrays, with the indentation passed down
 * or fixed for the one depth used. Records with conditions and those without get different
 * top-level keys, and only the former include tests between conditions.
 */
#include "Fields.h"
#include "Formats.h"

#include <cstdio>

namespace report {

namespace {

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string JsonObject(const std::vector<Field>& fields, const std::string& indent) {
    std::string object = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        // Text that is not marked as a label is written without quotes, so it must already be a
        // valid JSON number.
        const std::string value = !field.Value   ? "null"
                                  : field.IsText ? JsonString(*field.Value)
                                                 : *field.Value;
        // The separator comes before each field but the first, which leaves no trailing comma.
        object +=
            (i ? ",\n" : "\n") + indent + "  " + JsonString(std::string(field.Key)) + ": " + value;
    }
    return object + "\n" + indent + "}";
}

// An empty list gives just the brackets with a line break between them, which is still valid JSON.
std::string JsonArray(const std::vector<std::vector<Field>>& objects) {
    std::string array = "[";
    for (std::size_t i = 0; i < objects.size(); ++i)
        array += (i ? ",\n    " : "\n    ") + JsonObject(objects[i], "    ");
    return array + "\n  ]";
}

} // namespace

std::string JsonDocument(const ClassSummary& summary) {
    const RecordShape shape = summary.Shape;
    std::vector<std::vector<Field>> groups, pooled, comparisons;
    for (const GroupSummary& group : summary.Groups)
        groups.push_back(GroupFields(group, shape));
    for (const PooledSummary& one : summary.Pooled)
        pooled.push_back(PooledFields(one, shape));
    std::string json = "{\n  \"participants\": " + JsonArray(groups);
    // Without conditions the pooled figures are a single object, not an array. front() needs at
    // least one pooled summary to be there.
    if (!shape.Designed)
        return json + ",\n  \"pooled\": " + JsonObject(pooled.front(), "  ") + "\n}\n";
    for (const ControlComparison& comparison : summary.Tests.AgainstControl)
        comparisons.push_back(ControlComparisonFields(comparison));
    return json + ",\n  \"conditions\": " + JsonArray(pooled) +
           ",\n  \"anova\": " + JsonObject(AnovaFields(summary.Tests.Anova), "  ") +
           ",\n  \"paired_t_tests\": " + JsonArray(comparisons) + "\n}\n";
}

} // namespace report
