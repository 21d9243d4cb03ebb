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

struct InputError {
    InputError(std::string message, int line = 0, std::string reason = {})
        : Message(std::move(message)), Line(line), Reason(std::move(reason)) {}

    std::string Message; // one line, starting with the file's name
    int Line = 0;        // the line it is about, or 0 for the whole file
    std::string Reason;  // Message without its file and line, where it has them
};

struct RecordFile {
    RecordShape Shape;
    std::vector<Trial> Trials;        // an adjustment record's rows
    std::vector<ChoiceTrial> Choices; // a forced-choice record's
    // Rows not taken: those the recorder left unfinished (cut off by a crash
    // or a power cut), as lines for standard error ("FILE:LINE: skipped
    // ..."), and under BadRow::LeaveOut the rows that hold a bad cell.
    std::vector<InputError> Skipped;
};

// What a row that is not a record's row does to its file: the report takes
// no file it cannot take whole; a window showing a class as it is written
// shows the other rows.
enum class BadRow { RefuseFile, LeaveOut };

// Reads `path`: the header must be one of the record headers, and every cell the
// report or a script needs a number from must hold one.
std::variant<RecordFile, InputError> ReadRecordFile(const std::string& path);

// The same from text already read, `path` naming it in messages.
std::variant<RecordFile, InputError> ParseRecordText(const std::string& path,
                                                     const std::string& text,
                                                     BadRow badRow = BadRow::RefuseFile);

} // namespace report
