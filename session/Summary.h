#pragma once
// The figures a session ends with, of its trials that were not practice:
// how many, the mean and sample standard deviation of both diameters, and
// the illusion, (right - mean left) / right x 100, with the mean right.
#include "TrialRecord.h"

#include <string>
#include <vector>

namespace session {

// A few lines of text, each ending in '\n'.
std::string Summary(const std::vector<TrialRecord>& trials);

} // namespace session
