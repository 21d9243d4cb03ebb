#pragma once
// One figure per condition: records of two designs that give one condition
// name to different figures must not be pooled as one condition.
#include "RecordFile.h"

#include <optional>
#include <vector>

namespace report {

// The first trial whose figure parameters differ from those of the first
// trial of its condition, as a message naming both rows; none where every
// condition has one figure.
std::optional<InputError> ConditionFigureClash(const std::vector<Trial>& trials);

} // namespace report
