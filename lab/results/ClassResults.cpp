/*
 * Builds one snapshot of a class from its files. Files that failed to read become problems at
 * once; the others are joined, and what the join leaves out or skips becomes problems too. Figures
 * are made from the joined records, and the table from the figures.
 */
#include "ClassResults.h"

#include "report/ChoiceFormats.h"

namespace results {

ResultsPointer ResultsOf(const std::vector<const FileRead*>& files, report::BootstrapCache& cache) {
    auto results = std::make_shared<ClassResults>();
    results->Files = static_cast<int>(files.size());
    std::vector<report::RecordRead> readable;
    for (const FileRead* file : files) {
        if (const auto* error = std::get_if<report::InputError>(&file->Read))
            results->Problems.push_back(ProblemOf(file->Path, *error));
        else
            readable.push_back(
                {file->Path.toStdString(), std::get<report::RecordFile>(file->Read)});
    }
    // Copied before the records are moved into the join, since errors that come back are matched
    // to their file by path.
    std::vector<std::string> paths;
    for (const report::RecordRead& file : readable)
        paths.push_back(file.Path);
    std::vector<report::InputError> leftOut;
    report::ClassRecords records = report::JoinRecords(std::move(readable), leftOut);
    for (const report::InputError& error : leftOut)
        results->Problems.push_back(ProblemAmong(paths, error));
    for (const report::InputError& skipped : records.Skipped)
        results->Problems.push_back(ProblemAmong(records.Paths, skipped));
    // Takes the records over: from here they are reached through figures.Records.
    results->Figures = std::make_unique<const report::ClassFigures>(std::move(records));
    const report::ClassFigures& figures = *results->Figures;
    results->Adjusted = report::HasCountedTrial(figures.Records.Trials);
    if (report::HasCountedAnswer(figures.Records.Choices)) {
        results->Choice = report::SummarizeChoices(figures.Records.Choices, figures.Records.Trials,
                                                   report::ChoiceFitOptions{}, cache);
        // A null summary goes in when no adjustment trial counts.
        results->Table =
            report::ChoiceTableOf(results->Adjusted ? &figures.Summary : nullptr, *results->Choice);
    } else {
        results->Table = report::TableOf(figures.Summary);
    }
    return results;
}

} // namespace results
