#pragma once
// What the results window shows of a class at one moment: the report's
// figures of every file that could be joined, its table, and what could not
// be shown.
#include "Problem.h"
#include "report/ChoiceSummary.h"
#include "report/ClassFigures.h"
#include "report/Formats.h"

#include <memory>

namespace results {

struct ClassResults {
    std::unique_ptr<const report::ClassFigures> Figures;
    bool Adjusted = false; // trials of adjustment that are not practice
    // The forced-choice fits, where there are answers that are not practice.
    std::optional<report::ChoiceSummary> Choice;
    report::SummaryTable Table;
    std::vector<Problem> Problems; // in file order
    int Files = 0;                 // record files found, read or not
};

using ResultsPointer = std::shared_ptr<const ClassResults>;

struct FileRead {
    QString Path;
    std::variant<report::RecordFile, report::InputError> Read;
};

// The figures of `files`, in their order, as ptalvik-report makes them
// (the forced choice fitted with its default options), the bootstrap's
// figures of unchanged groups taken from `cache`.
ResultsPointer ResultsOf(const std::vector<const FileRead*>& files, report::BootstrapCache& cache);

} // namespace results
