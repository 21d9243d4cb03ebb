#include "CsvReading.h"

namespace report {

namespace {

// Reads one record from `text` at `pos`; returns false on broken quoting.
// `pos` ends past the record's line end, or at the end of the text.
bool ReadRecord(std::string_view text, std::size_t& pos, int& line, CsvRecord& record,
                bool& ended) {
    std::string field;
    bool quoted = false;    // within a quoted field
    bool wasQuoted = false; // the current field began with a quote
    while (pos < text.size()) {
        const char c = text[pos++];
        if (quoted) {
            if (c == '"' && pos < text.size() && text[pos] == '"') {
                field += '"';
                ++pos;
            } else if (c == '"') {
                quoted = false;
            } else {
                line += c == '\n' ? 1 : 0;
                field += c;
            }
        } else if (c == ',') {
            record.Fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
        } else if (c == '\n' || (c == '\r' && pos < text.size() && text[pos] == '\n')) {
            pos += c == '\r' ? 1 : 0;
            ++line;
            ended = true;
            break;
        } else if (c == '"' && field.empty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == '"' || wasQuoted) {
            return false;
        } else {
            field += c;
        }
    }
    record.Fields.push_back(std::move(field));
    return true;
}

} // namespace

CsvText SplitCsv(std::string_view text) {
    CsvText result;
    std::size_t pos = 0;
    int line = 1;
    while (pos < text.size()) {
        CsvRecord record;
        record.Line = line;
        bool ended = false;
        if (!ReadRecord(text, pos, line, record, ended)) {
            result.MalformedLine = line;
            return result;
        }
        if (!ended) {
            result.UnendedLine = record.Line;
            break;
        }
        result.Records.push_back(std::move(record));
    }
    return result;
}

} // namespace report
