#pragma once
// A class's record files joined into one list of trials, as every output of
// the report takes them: records of one kind (with conditions or without),
// and one figure per condition.
#include "RecordFile.h"

#include <optional>
#include <string>
#include <vector>

namespace report {

struct RecordRead {
    std::string Path;
    RecordFile File;
};

struct ClassRecords {
    std::vector<Trial> Trials;        // the files' in the order given
    std::vector<ChoiceTrial> Choices; // the forced-choice files' answers, likewise
    std::vector<RecordShape> Shapes;  // per file joined
    std::vector<std::string> Paths;   // likewise
    std::vector<InputError> Skipped;  // the rows the files' readers did not take
};

// Joins `files` in their order. A file with conditions among files without
// them (or the reverse: the first file decides), or one that gives a
// condition of an earlier file another figure, is left out, and why goes
// into `leftOut`: every file of one kind first, then the figures.
ClassRecords JoinRecords(std::vector<RecordRead> files, std::vector<InputError>& leftOut);

// The first file joined whose columns differ from the first file's, so that
// the trials cannot be one merged record file (which has one header); none
// where they can.
std::optional<std::size_t> OtherColumns(const ClassRecords& records);

} // namespace report
