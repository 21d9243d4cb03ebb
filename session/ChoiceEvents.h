#pragma once
// What the window tells a forced-choice session of, and asks of it: each
// trial's start (the session names its test offset) and its answer. The
// window calls it in place of TrialEvents when the session is one of
// forced choices.
#include "TrialEvents.h"
#include "stimulus/FigureDescription.h"

#include <cstdint>
#include <optional>
#include <string>

namespace session {

struct ChoiceTiming {
    int BlankMs = 500;  // the white ground between an answer and the next trial
    int BreakEvery = 0; // a pause after so many trials, which GO ends; 0: none
    int ExposureMs = 0; // the figures' time on the screen; 0: until the answer
};

struct ChoiceStart {
    std::int32_t Offset = 0; // the adjustable central radius minus the reference's
    std::string Refusal;     // not empty: the trial cannot be shown on this screen, and why
};

class ChoiceEvents {
  public:
    virtual ~ChoiceEvents() = default;
    virtual ChoiceTiming Timing() const = 0;
    // The figure of the trial about to start, asked before its layout.
    virtual const stimulus::FigureDescription& NextFigure() { return stimulus::DefaultFigure(); }
    virtual ChoiceStart ChoiceStarted(const TrialStart& start) = 0;
    // The side whose central circle looked larger; `shownMs` the time the
    // figures were on the screen where the exposure was limited. The row is
    // on the disk (or the error says why not) when this returns.
    virtual TrialEnd Answered(stimulus::Side larger, std::optional<std::int64_t> shownMs) = 0;
};

} // namespace session
