#pragma once
// One record file holding the rows of many: a class's file.
#include "Trial.h"

#include <string>
#include <vector>

namespace report {

// The record header, then every trial's row in the order given.
std::string MergedRecord(const std::vector<Trial>& trials);

} // namespace report
