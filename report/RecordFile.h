#pragma once
// A record file read and checked row by row: either every complete row as a
// trial, or why the file is not one the report can use.
#include "ChoiceTrial.h"
#include "RecordShape.h"
#include "Trial.h"

#include <string>
#include <variant>
#include <vector>

namespace report {

struct RecordFile {
    RecordShape Shape;
    std::vector<Trial> Trials;        // an adjustment record's rows
    std::vector<ChoiceTrial> Choices; // a forced-choice record's
    // Rows the recorder left unfinished (cut off by a crash or a power cut),
    // as lines for standard error: "FILE:LINE: skipped ...".
    std::vector<std::string> Skipped;
};

struct InputError {
    std::string Message; // one line, starting with the file's name
};

// Reads `path`: the header must be one of the record headers, and every cell the
// report or a script needs a number from must hold one.
std::variant<RecordFile, InputError> ReadRecordFile(const std::string& path);

// The same from text already read, `path` naming it in messages.
std::variant<RecordFile, InputError> ParseRecordText(const std::string& path,
                                                     const std::string& text);

} // namespace report
