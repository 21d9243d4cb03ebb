/*
 * Joins a class's files in two passes: the first sets aside those of another kind than the first
 * file, the second takes the rest one by one, each checked against the condition figures of those
 * already taken. A file goes in whole or is left out whole with a message.
 */
#include "ClassRecords.h"

#include "ConditionFigures.h"
#include "translations/Translate.h"

#include <algorithm>
#include <iterator>

namespace report {

namespace {

InputError OtherKind(const RecordRead& file, const RecordRead& first) {
    return {text::Fill(file.File.Shape.Designed
                           ? text::translate("ptalvik-report",
                                             "%1: a record with conditions among records without "
                                             "them (%2): report them apart")
                           : text::translate("ptalvik-report",
                                             "%1: a record without conditions among records with "
                                             "them (%2): report them apart"),
                       {file.Path, first.Path})};
}

// Shapes and Paths each get one entry per file, so an index means the same file in both. The rows
// are moved out, which leaves `file` without usable ones.
void Take(ClassRecords& records, RecordRead& file) {
    records.Shapes.push_back(file.File.Shape);
    records.Paths.push_back(file.Path);
    std::move(file.File.Trials.begin(), file.File.Trials.end(), std::back_inserter(records.Trials));
    std::move(file.File.Choices.begin(), file.File.Choices.end(),
              std::back_inserter(records.Choices));
    std::move(file.File.Skipped.begin(), file.File.Skipped.end(),
              std::back_inserter(records.Skipped));
}

} // namespace

ClassRecords JoinRecords(std::vector<RecordRead> files, std::vector<InputError>& leftOut) {
    // Pointers into `files`, which must not grow or shrink until the second pass is done.
    std::vector<RecordRead*> ofOneKind;
    for (RecordRead& file : files) {
        if (file.File.Shape.Designed == files.front().File.Shape.Designed)
            ofOneKind.push_back(&file);
        else
            leftOut.push_back(OtherKind(file, files.front()));
    }
    ClassRecords records;
    ConditionFigures figures;
    for (RecordRead* file : ofOneKind) {
        // The check has to come before Take, which moves the trials away. A file that clashes adds
        // no figures, so later files are not measured against it.
        if (auto clash = figures.Add(file->File.Trials))
            leftOut.push_back(std::move(*clash));
        else
            Take(records, *file);
    }
    return records;
}

std::optional<std::size_t> OtherColumns(const ClassRecords& records) {
    // Starting at 1 returns none for an empty list or a single file.
    for (std::size_t i = 1; i < records.Shapes.size(); ++i)
        if (!(records.Shapes[i] == records.Shapes[0]))
            return i;
    return std::nullopt;
}

} // namespace report
