#include "MergedRecord.h"

#include "CsvWriting.h"
#include "session/RecordColumns.h"

namespace report {

std::string MergedRecord(const std::vector<Trial>& trials) {
    std::string text = record::HeaderLine() + '\n';
    for (const Trial& trial : trials)
        text += CsvLine(trial.Cells);
    return text;
}

} // namespace report
