// Windows has no manual pages: the Windows packages hold the teacher's guide
// beside the programs, which describes design files as ptalvik(1) does.
#include "session/Manuals.h"

#include "translations/Translate.h"

namespace session {

std::string ManualsOfThisSystem(std::string help) {
    const std::string page = "ptalvik(1)";
    //: The guide in the language of the help text: guide\ja.html in Japanese.
    const std::string guide = text::translate("ptalvik", "guide\\en.html");
    for (std::size_t at = help.find(page); at != std::string::npos;
         at = help.find(page, at + guide.size()))
        help.replace(at, page.size(), guide);
    return help;
}

} // namespace session
