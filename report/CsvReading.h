#pragma once
// RFC 4180 text split into records, each with the line it starts on, so that
// a message can point at the place in the file.
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct CsvRecord {
    std::vector<std::string> Fields;
    int Line = 0; // 1-based: the physical line the record starts on
};

struct CsvText {
    std::vector<CsvRecord> Records;
    // A last record without its line end: the writer stopped within it. Its
    // line, or 0 when the text ends with a line end.
    int UnendedLine = 0;
    // The first line whose quoting is broken (a quote inside an unquoted
    // field, or text after a closing quote), or 0.
    int MalformedLine = 0;
};

// Records end at "\n" or "\r\n"; a quoted field may hold either.
CsvText SplitCsv(std::string_view text);

} // namespace report
