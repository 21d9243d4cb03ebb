#pragma once
// What ptalvik --session-dialog does around the trial window: the dialog
// once the toolkit is up, then the recorded session its answers set up,
// run as ptalvik --record runs it.
#include "SessionDialog.h"
#include "session/ChoiceSession.h"
#include "session/RecordedSession.h"
#include "session/SessionOptions.h"

#include <QString>

#include <optional>
#include <string>

namespace lab {

class DialogSession {
  public:
    // The rows the record refuses are kept in `keptFolder` (RefusedRows).
    DialogSession(session::DialogRequest request, std::string version, std::string keptFolder);

    // Shows the dialog until Start or Cancel. False for Cancel or Escape:
    // nothing was written, and no window is to follow.
    bool Ask();
    // What Ask() does once Start has opened the record: the session set up
    // from `started`, as ptalvik --record sets it up.
    void Begin(SessionDialog::Started started);
    // After Ask() said true: the session the window is to run, one of the
    // two: adjustment, or a forced-choice procedure.
    session::RecordedSession* Recorded();
    session::ChoiceSession* Choices();
    // What ptalvik prints at the end, as it does after --record.
    std::string EndSummary() const;
    // Whether every trial that ended is a row of the record (so when no
    // session was started).
    bool EveryRowRecorded() const;
    // Once the window has closed: the summary in a window of its own, until
    // that is closed too.
    void ShowSummary();

  private:
    session::DialogRequest request_;
    std::string version_;
    std::string keptFolder_;
    std::optional<session::RecordedSession> recorded_;
    std::optional<session::ChoiceSession> choices_;
    QString folder_; // the record's
};

} // namespace lab
