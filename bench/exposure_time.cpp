// How long the figures of forced-choice trials with a limited exposure stay
// on the screen, seen from outside: the program, started on the current X
// display with --exposure-ms among its arguments, gets Return (GO) through
// XTest once its window has settled; after every drawing the X server
// reports (DAMAGE) the screen's middle row, which crosses both figures, is
// read back. A trial was shown from the first reading that shows both
// figures (black and white only, black in both halves) and gone at the
// first reading after it that is all white. Each reading is stamped when it
// came back, so both moments are late by at most the time one reading took.
// Once the figures are gone the trial is answered, Left and Right in turn,
// so that the program records the time it measured itself, and the next
// trial follows the blank with no GO. After the last answer the program is
// given half a second for its row and ended.
//
// Usage: exposure_time --trials N PROGRAM [ARGUMENTS...]
// Prints a line per trial: <ms from the figures shown to gone> <ms the two
//   readings that stamped it took together, the stamp's uncertainty>
#include "Fail.h"
#include "Keycode.h"
#include "ScreenRows.h"
#include "TrialScreen.h"
#include "XProbe.h"

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

int Fail(const char* message, pid_t child) {
    return FailAndStop("exposure_time", message, child);
}

constexpr xcb_keysym_t kLeftKeysym = 0xff51;
constexpr xcb_keysym_t kRightKeysym = 0xff53;

bool AllWhite(const Pixels& row) {
    return !row.empty() &&
           std::all_of(row.begin(), row.end(), [](std::uint32_t pixel) { return pixel == kWhite; });
}

// A reading of the middle row that showed what was waited for: when it came
// back, and how long it took.
struct Stamp {
    Clock::time_point at;
    double readingUs = 0;
};

class Watcher {
  public:
    Watcher(Probe& probe, const ScreenRows& screen, int height)
        : probe_(probe), screen_(screen), middle_(height / 2) {}

    // Waits, `seconds` at most, for a drawing after which the middle row
    // passes `wanted`; false (with the probe's fault, if any) if none came.
    bool Await(const std::function<bool(const Pixels&)>& wanted, double seconds, Stamp& stamp) {
        const Clock::time_point start = Clock::now();
        while (!probe_.fault && Microseconds(start, Clock::now()) < seconds * 1e6) {
            if (!probe_.Next(5000)) {
                probe_.CheckRunning();
                continue;
            }
            const Clock::time_point asked = Clock::now();
            const Pixels row = screen_.Read(middle_, 1);
            const Clock::time_point back = Clock::now();
            if (wanted(row)) {
                stamp = {back, Microseconds(asked, back)};
                return true;
            }
        }
        return false;
    }

  private:
    Probe& probe_;
    const ScreenRows& screen_;
    int middle_;
};

int Trials(int argc, char* argv[]) {
    return argc > 3 && !std::strcmp(argv[1], "--trials") ? std::atoi(argv[2]) : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const int trials = Trials(argc, argv);
    if (trials < 1) {
        std::fprintf(stderr, "usage: exposure_time --trials N PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display display;
    if (const char* missing = Connect(display))
        return Fail(missing, 0);
    const xcb_keycode_t enter = KeycodeOf(display.x, kReturnKeysym);
    const xcb_keycode_t answers[] = {KeycodeOf(display.x, kLeftKeysym),
                                     KeycodeOf(display.x, kRightKeysym)};
    if (!enter || !answers[0] || !answers[1])
        return Fail("the keyboard has no Return, Left or Right key", 0);
    const pid_t child = Start(argv + 3);
    if (child < 0)
        return Fail("cannot start the program", 0);
    Probe probe(display, child);
    const xcb_window_t window = probe.SettledWindow();
    if (!window)
        return Fail(probe.fault, child);
    probe.Focus(window);
    probe.Drain(300000);
    const ScreenRows screen(display.x, display.root, display.width, display.height);
    Watcher watcher(probe, screen, display.height);
    const auto figures = [&](const Pixels& row) {
        return probe.FillsScreen(window) && NotATrial(row, true).empty();
    };
    probe.Key(enter);

    for (int trial = 0; trial < trials; ++trial) {
        Stamp shown, gone;
        if (!watcher.Await(figures, 20, shown))
            return Fail(probe.fault ? probe.fault : "no trial on the screen", child);
        if (!watcher.Await(AllWhite, 20, gone))
            return Fail(probe.fault ? probe.fault : "the figures stayed on the screen", child);
        std::printf("%.1f %.2f\n", Microseconds(shown.at, gone.at) / 1e3,
                    (shown.readingUs + gone.readingUs) / 1e3);
        std::fflush(stdout);
        probe.Key(answers[trial % 2]);
    }
    probe.Drain(500000); // the last answer's row on the disk
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}
