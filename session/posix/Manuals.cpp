// Linux and the BSDs install the manual pages a help text names.
#include "session/Manuals.h"

namespace session {

std::string ManualsOfThisSystem(std::string help) {
    return help;
}

} // namespace session
