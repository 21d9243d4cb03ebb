#pragma once
// One record file holding the rows of many: a class's file.
#include "ChoiceTrial.h"
#include "ClassRecords.h"
#include "RecordShape.h"
#include "Trial.h"

#include <string>
#include <vector>

namespace report {

// The header of `shape`, then every trial's row in the order given; the
// trials must all come from records of that shape.
std::string MergedRecord(const std::vector<Trial>& trials, RecordShape shape);

// The same of forced-choice answers.
std::string MergedRecord(const std::vector<ChoiceTrial>& answers, RecordShape shape);

// The merged file of a class's records, of the first file's shape: the
// others' must be that shape too (OtherColumns).
std::string MergedRecord(const ClassRecords& records);

} // namespace report
