#pragma once
// The manual pages a help text names (ptalvik(1)) are Linux's: each system
// names what it has (posix/Manuals.cpp, windows/Manuals.cpp).
#include <string>

namespace session {

// `help`, translated, with its references to manual pages as this system
// reads them: where it has none, the teacher's guide beside the programs.
std::string ManualsOfThisSystem(std::string help);

} // namespace session
