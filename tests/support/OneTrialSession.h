#pragma once
// A session of one trial, complete at its Show: for tests of the window's
// texts that need the session's lines without a record file.
#include "session/TrialEvents.h"

class OneTrialSession : public session::TrialEvents {
  public:
    std::int32_t TrialStarted(const session::TrialStart& start) override {
        return start.CarriedOffset;
    }
    void Pressed(session::Press) override {}
    session::TrialEnd TrialShown(std::int32_t) override { return {true, 1, {}, {}}; }
};
