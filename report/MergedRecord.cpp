/*
 * Writes one header line and then the rows through CsvLine. The shape decides the header alone: no
 * row is checked against it.
 */
#include "MergedRecord.h"

#include "CsvWriting.h"

namespace report {

std::string MergedRecord(const std::vector<Trial>& trials, RecordShape shape) {
    std::string text = ShapeHeaderLine(shape) + '\n';
    for (const Trial& trial : trials)
        text += CsvLine(trial.Cells);
    return text;
}

std::string MergedRecord(const std::vector<ChoiceTrial>& answers, RecordShape shape) {
    std::string text = ShapeHeaderLine(shape) + '\n';
    for (const ChoiceTrial& answer : answers)
        text += CsvLine(answer.Cells);
    return text;
}

std::string MergedRecord(const ClassRecords& records) {
    // Needs at least one joined file, as front() of an empty list is undefined.
    const RecordShape shape = records.Shapes.front();
    return shape.Choice ? MergedRecord(records.Choices, shape)
                        : MergedRecord(records.Trials, shape);
}

} // namespace report
