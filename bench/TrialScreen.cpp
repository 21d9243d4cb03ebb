/*
 * Judges from one row of pixels whether a trial can be on the screen, giving the reason if not.
 */
#include "TrialScreen.h"

#include <cstdio>

std::string NotATrial(const Pixels& row, bool circles) {
    const std::size_t half = row.size() / 2;
    bool white = false, blackLeft = false, blackRight = false;
    for (std::size_t x = 0; x < row.size(); ++x) {
        if (row[x] == kWhite) {
            white = true;
        } else if (row[x] == kBlack && circles) {
            (x < half ? blackLeft : blackRight) = true;
        } else {
            char color[64];
            std::snprintf(color, sizeof color, " (#%06x at x = %zu)", unsigned(row[x]), x);
            return (circles ? "the middle row holds a color other than black and white"
                            : "the middle row is not all white") +
                   std::string(color);
        }
    }
    // An empty row, as from a failed read, skips the loop and is turned down here.
    if (!white)
        return "the middle row has no white";
    if (circles && !(blackLeft && blackRight))
        return "the middle row does not cross both figures";
    return {};
}

std::string NotTheTrial(const Probe& probe, const ScreenRows& screen, bool circles) {
    // The window is checked first, so no pixels are fetched while it does not yet cover the
    // screen.
    if (!probe.FillsScreen(probe.Window()))
        return "the window does not fill the screen";
    return NotATrial(screen.Read(screen.Height() / 2, 1), circles);
}
