#pragma once
// What the results window shows of a class at one moment: the report's
// figures of every file that could be joined, its table, and what could not
// be shown.
#include "Problem.h"
#include "report/ClassFigures.h"
#include "report/Formats.h"

#include <memory>

namespace results {

struct ClassResults {
    std::unique_ptr<const report::ClassFigures> Figures;
    report::SummaryTable Table;
    std::vector<Problem> Problems; // in file order
    int Files = 0;                 // record files found, read or not
};

using ResultsPointer = std::shared_ptr<const ClassResults>;

struct FileRead {
    QString Path;
    std::variant<report::RecordFile, report::InputError> Read;
};

// The figures of `files`, in their order, as ptalvik-report makes them.
ResultsPointer ResultsOf(const std::vector<const FileRead*>& files);

} // namespace results
