#pragma once
// One figure per condition: records of two designs that give one condition
// name to different figures must not be pooled as one condition.
#include "RecordFile.h"

#include <map>
#include <optional>
#include <vector>

namespace report {

// The figures met so far, condition by condition, so that a class's files
// can be checked one by one as they are joined.
class ConditionFigures {
  public:
    // The first of `trials` whose figure differs from that of the first
    // trial of its condition (met before or in `trials`), as a message
    // naming both rows; then nothing of `trials` is taken. Otherwise their
    // conditions' figures are taken and nothing is returned.
    std::optional<InputError> Add(const std::vector<Trial>& trials);

  private:
    struct First {
        std::vector<std::string> Figure;
        std::string Where;
    };
    std::map<std::string, First> first_;
};

// The same check over `trials` at once.
std::optional<InputError> ConditionFigureClash(const std::vector<Trial>& trials);

} // namespace report
