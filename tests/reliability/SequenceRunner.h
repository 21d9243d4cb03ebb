#pragma once
// Plays user events against the real program and checks, after every one,
// what must hold whatever came before: which buttons are shown, enabled and
// focused, whether N and M act, the left radius at one pixel or more, and
// the client area showing exactly the trial's picture. Exit or the close box
// ends a run; the next event starts a fresh program.
#include "ExpectedTrial.h"
#include "TrialEvents.h"
#include "tests/support/RunningProgram.h"

#include <QLineEdit>

#include <memory>
#include <optional>

class QWidget;
class TButton;

struct SequenceFailure {
    int index = 0;  // of the event after which the check failed
    QString check;  // which invariant
    QString detail; // what was seen
};

class SequenceRunner {
  public:
    SequenceRunner();
    ~SequenceRunner();

    // Plays one event; the failure's index is left to the caller.
    std::optional<SequenceFailure> Step(const TrialEvent& event);
    // Plays `events` from a fresh start up to the first failure.
    std::optional<SequenceFailure> Play(const EventSequence& events);
    // Ends the current run, if any.
    void Reset();

    // Whether the window is minimized or another window is active.
    bool Away() const;
    // Whether the next event starts a fresh program.
    bool BetweenRuns() const { return !program_; }
    int Runs() const { return runs_; }
    int Trials() const { return trials_; }

  private:
    enum class Phase { Waiting, Adjusting, Shown };

    static std::optional<SequenceFailure> Failed(const QString& check, const QString& detail);
    std::optional<SequenceFailure> Start();
    QWidget* KeyTarget() const;
    void Type(const TrialEvent& event) const;
    // The focus Tab gives after `from`, or coming back with `from` focused.
    QWidget* NextTabStop(QWidget* from) const;
    QWidget* FocusOnReturn(QWidget* windowFocus) const;
    void Press(TButton* button);
    std::optional<SequenceFailure> CheckPaint(const QRect& rect) const;
    std::optional<SequenceFailure> CheckInvariants(QWidget* expectedFocus);

    std::unique_ptr<RunningProgram> program_;
    Phase phase_ = Phase::Waiting;
    std::int32_t offset_ = 0;
    int showLeft_ = 0;
    std::optional<ExpectedTrial> expected_;
    bool ended_ = false;
    QWidget* pressedFocus_ = nullptr;
    std::unique_ptr<QWidget> other_; // another application's window
    QLineEdit* otherInput_ = nullptr;
    int runs_ = 0;
    int trials_ = 0;
};
