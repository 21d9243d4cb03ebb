#pragma once
// What ptalvik is asked to do, read from its command line and checked before
// any file is opened or any window shown. No options: the window alone, as
// without a session.
#include "ChoiceOptions.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace session {

struct SessionOptions {
    std::string RecordPath; // empty: nothing is recorded, and none of the rest is set
    std::string Participant;
    std::string Session;               // empty when not given
    int Trials = 0;                    // 0: as many as the user runs
    int Practice = 0;                  // the first trials marked practice
    bool RandomStarts = false;         // otherwise the offset carries over
    std::optional<std::uint32_t> Seed; // given; otherwise taken from the clock
    std::string DesignPath;            // empty: the default figure, no conditions
    int Repeat = 1;                    // each condition's trials in a designed session
    std::string ViewingDistanceCm;     // as given, recorded; empty when not given
    double ScreenWidthMm = 0;          // 0: the size the screen reports
    ChoiceOptions Choice;              // adjustment unless --procedure says otherwise
};

// ptalvik --session-dialog: the session is set up in a dialog. The options
// given beside it, each checked as on the command line, fill their fields
// and fix them.
struct DialogRequest {
    std::map<std::string, std::string> Fixed; // by the option's name without dashes
};

struct HelpRequest {};
struct VersionRequest {};
struct UsageError {
    std::string Message; // one line
};

using Command =
    std::variant<SessionOptions, DialogRequest, HelpRequest, VersionRequest, UsageError>;

// `arguments` without the program's own name.
Command ParseArguments(const std::vector<std::string>& arguments);

// What --help prints, in the language chosen.
std::string Usage();

} // namespace session
