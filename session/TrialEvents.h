#pragma once
// What the window tells a session of: each trial's start, each N or M press
// and Show. The window's handlers call it and go on as they would without.
#include "stimulus/FigureDescription.h"

#include <cstdint>
#include <string>

namespace session {

// The screen the trial is shown on, as the window's toolkit reports it.
struct ScreenFacts {
    int Dpi = 0;           // logical pixels per inch, which the text follows
    double MmPerPixel = 0; // 0: the platform does not know the screen's size
    int WidthPx = 0;       // the screen's width in pixels; 0 where not known
    std::string Platform;  // "xcb", "wayland", ...
};

// The millimetres per pixel a record holds: a screen width measured by hand
// (above 0) replaces the one the screen reports.
inline double MmPerPixel(const ScreenFacts& screen, double screenWidthMm) {
    if (screenWidthMm <= 0)
        return screen.MmPerPixel;
    return screen.WidthPx > 0 ? screenWidthMm / screen.WidthPx : 0;
}

struct TrialStart {
    std::int32_t ClientWidth = 0;
    std::int32_t ClientHeight = 0;
    std::int32_t BaseRadius = 0;
    std::int32_t LowestOffset = 0;  // keeps the left central radius at one pixel
    std::int32_t CarriedOffset = 0; // where the last trial left the offset
    ScreenFacts Screen;
};

enum class Press { Smaller, Larger, Refused };

// What the window shows once a trial is over.
struct TrialEnd {
    bool SessionComplete = false; // no further trial: GO stays away
    int TrialsRecorded = 0;
    std::string Error;        // empty: the row is on the disk
    std::string ErrorDetails; // beneath the error, to be copied: a row kept nowhere
};

class TrialEvents {
  public:
    virtual ~TrialEvents() = default;
    // The figure of the trial about to start, asked at GO before its layout.
    virtual const stimulus::FigureDescription& NextFigure() { return stimulus::DefaultFigure(); }
    // Returns the offset the trial starts from.
    virtual std::int32_t TrialStarted(const TrialStart& start) = 0;
    virtual void Pressed(Press press) = 0;
    virtual TrialEnd TrialShown(std::int32_t finalOffset) = 0;
};

} // namespace session
