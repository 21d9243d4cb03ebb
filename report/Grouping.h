#pragma once
// Trials by participant, session and condition.
#include "Trial.h"

#include <string>
#include <vector>

namespace report {

struct Group {
    std::string Participant;
    std::string Session;
    std::string Condition;
    std::vector<const Trial*> Trials; // practice ones too, in file order
};

// The conditions of `trials`: "control" first, where there is one, then the
// others in byte order, so that the order is the same whatever order each
// participant met them in. Empty for records without conditions.
std::vector<std::string> ConditionOrder(const std::vector<Trial>& trials);

// Groups of `trials`, which must outlive them: by participant and session
// in the order each pair first appears, within a pair by condition in
// ConditionOrder.
std::vector<Group> GroupTrials(const std::vector<Trial>& trials);

} // namespace report
