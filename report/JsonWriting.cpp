/*
 * Prints fields as indented JSON. Nesting works by passing the indent down: JsonArray hands
 * JsonObject its own indent plus two spaces, and JsonObject sets its members two further in.
 */
#include "JsonWriting.h"

#include <cstdio>

namespace report {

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
        // A value that is not text goes in unquoted, so it must already read as a JSON number.
        const std::string value = !field.Value   ? "null"
                                  : field.IsText ? JsonString(*field.Value)
                                                 : *field.Value;
        object +=
            (i ? ",\n" : "\n") + indent + "  " + JsonString(std::string(field.Key)) + ": " + value;
    }
    return object + "\n" + indent + "}";
}

std::string JsonArray(const std::vector<std::vector<Field>>& objects, const std::string& indent) {
    const std::string inner = indent + "  ";
    std::string array = "[";
    for (std::size_t i = 0; i < objects.size(); ++i)
        array += (i ? ",\n" : "\n") + inner + JsonObject(objects[i], inner);
    return array + "\n" + indent + "]";
}

} // namespace report
