#pragma once
// JSON as the report writes it: fields as objects, two spaces a level.
#include "Fields.h"
#include "Summary.h"

#include <string>
#include <vector>

namespace report {

std::string JsonString(const std::string& text);

// `fields` as an object whose closing brace stands at `indent`; an
// undefined figure is null.
std::string JsonObject(const std::vector<Field>& fields, const std::string& indent);

// The objects as an array whose closing bracket stands at `indent`.
std::string JsonArray(const std::vector<std::vector<Field>>& objects,
                      const std::string& indent = "  ");

// An adjustment summary's members of the report's document, without its
// braces: JsonDocument is "{\n" + these + "\n}\n".
std::string JsonMembers(const ClassSummary& summary);

} // namespace report
