#pragma once
// A forced-choice record's row, its cells already checked (CellChecks), as
// an answer: which side the adjustable circle stood on and so what the
// answer says, and whether the test offset agrees with the diameters.
#include "ChoiceTrial.h"
#include "RecordShape.h"

#include <string>
#include <variant>
#include <vector>

namespace report {

// The answer, or why the row cannot be one (a message without the place).
std::variant<ChoiceTrial, std::string> ChoiceRow(const std::vector<std::string>& cells,
                                                 RecordShape shape);

} // namespace report
