// How long a forced-choice trial with a limited exposure stays on the screen,
// seen from outside: the program, started on the current X display with
// --exposure-ms among its arguments, gets Return (GO) through XTest once its
// window has settled; after every drawing the X server reports (DAMAGE) the
// screen's middle row is read back. The trial was shown from the first
// reading that shows both figures (black and white only, black in both
// halves) and gone at the first reading after it that is all white; each
// reading is stamped when it came back, so both moments are late by at most
// the time one reading takes. Then Left answers the trial, so that the
// program records the time it measured itself, and the program is ended.
//
// Usage: exposure_time PROGRAM [ARGUMENTS...]
// Prints: <ms from the trial shown to the figures gone>
#include "Fail.h"
#include "Keycode.h"
#include "ScreenRows.h"
#include "TrialScreen.h"
#include "XProbe.h"

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

int Fail(const char* message, pid_t child) {
    return FailAndStop("exposure_time", message, child);
}

constexpr xcb_keysym_t kLeftKeysym = 0xff51;

bool AllWhite(const Pixels& row) {
    return !row.empty() && std::all_of(row.begin(), row.end(),
                                       [](std::uint32_t pixel) { return pixel == kWhite; });
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: exposure_time PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display display;
    if (const char* missing = Connect(display))
        return Fail(missing, 0);
    const xcb_keycode_t enter = KeycodeOf(display.x, kReturnKeysym);
    const xcb_keycode_t left = KeycodeOf(display.x, kLeftKeysym);
    if (!enter || !left)
        return Fail("the keyboard has no Return or Left key", 0);
    const pid_t child = Start(argv + 1);
    if (child < 0)
        return Fail("cannot start the program", 0);
    Probe probe(display, child);
    const xcb_window_t window = probe.SettledWindow();
    if (!window)
        return Fail(probe.fault, child);
    probe.Focus(window);
    probe.Drain(300000);
    const ScreenRows screen(display.x, display.root, display.width, display.height);
    probe.Key(enter);

    std::optional<Clock::time_point> shown, gone;
    const Clock::time_point sent = Clock::now();
    while (!gone && !probe.fault && Microseconds(sent, Clock::now()) < 20e6) {
        if (!probe.Next(5000)) {
            probe.CheckRunning();
            continue;
        }
        const Pixels row = screen.Read(display.height / 2, 1);
        const Clock::time_point at = Clock::now();
        if (!shown && probe.FillsScreen(window) && NotATrial(row, true).empty())
            shown = at;
        else if (shown && AllWhite(row))
            gone = at;
    }
    if (!gone)
        return Fail(probe.fault ? probe.fault
                                : shown ? "the figures stayed on the screen"
                                        : "no trial on the screen",
                    child);
    std::printf("%.1f\n", Microseconds(*shown, *gone) / 1e3);
    probe.Key(left);
    probe.Drain(500000); // the answer's row on the disk
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}
