#pragma once
// One run of the program in this process, as start-up makes it: the trial
// state back at zero, a new application object, Form1 built from its window
// definition, shown and holding the keyboard. Destroying it ends the run.
#include "forms/Application.h"

#include <QString>

#include <functional>
#include <memory>

class RunningProgram {
  public:
    RunningProgram();
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // False when the window never became active.
    bool Started() const { return started_; }

  private:
    std::unique_ptr<TApplication> application_;
    bool started_ = false;
};

// Runs posted events until `condition` holds, a bounded number of rounds.
bool Settle(const std::function<bool()>& condition);

// Whether the window's canvas shows exactly `text` at (x, y): the same text
// drawn through a fresh canvas with the window canvas's font must give the
// same pixels.
bool ShowsText(int x, int y, const QString& text);
