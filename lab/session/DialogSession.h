#pragma once
// What ptalvik --session-dialog does around the trial window: the dialog
// once the toolkit is up, then the recorded session its answers set up,
// run as ptalvik --record runs it.
#include "session/RecordedSession.h"
#include "session/SessionOptions.h"

#include <optional>
#include <string>

namespace lab {

class DialogSession {
  public:
    DialogSession(session::DialogRequest request, std::string version);

    // Shows the dialog until Start or Cancel. False for Cancel or Escape:
    // nothing was written, and no window is to follow.
    bool Ask();
    // After Ask() said true: the session the window is to run.
    session::RecordedSession& Recorded();

  private:
    session::DialogRequest request_;
    std::string version_;
    std::optional<session::RecordedSession> recorded_;
};

} // namespace lab
