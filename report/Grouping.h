#pragma once
// Trials by participant and session, in the order each first appears.
#include "Trial.h"

#include <string>
#include <vector>

namespace report {

struct Group {
    std::string Participant;
    std::string Session;
    std::vector<const Trial*> Trials; // practice ones too, in file order
};

// Groups of `trials`, which must outlive them.
std::vector<Group> GroupTrials(const std::vector<Trial>& trials);

} // namespace report
