/*
 * Writes the shape's header line and then each trial's cells in the order given, quoted by
 * CsvLine.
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

} // namespace report
