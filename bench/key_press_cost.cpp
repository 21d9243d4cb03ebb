// What an N or M press costs a program, timed from outside it: the program
// is started on the current X display, Enter is pressed once its window has
// settled (PTalvik's GO), and once that has settled too and the window fills
// the screen, key presses come through XTest as from a keyboard: ten M, ten
// N, and so on. Each is sent at least `interval` after the one before and
// `quiet` after the last drawing the X server reported on the window
// (DAMAGE), so that every press is handled and drawn on its own. The
// program's CPU time over the presses comes from /proc, as does the X
// server's when its process id is given; the time from a press to the first
// DAMAGE report after it is the press's latency. The program is run as it
// is, with no hooks of any kind.
//
// Usage: key_press_cost [--presses N] [--interval-us U] [--quiet-us U] [--server PID]
//                       [--started FILE] PROGRAM [ARGUMENTS...]
//   --started: once the presses begin, the program's process id is written
//   to FILE (for a profiler to attach to).
// Prints: <program CPU µs per press> <median µs, press to drawn> <X server CPU µs per press>
//   (the last is -1 without --server)
#include "Fail.h"
#include "Keycode.h"
#include "Presser.h"
#include "XProbe.h"

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

int Fail(const char* message, pid_t child) {
    return FailAndStop("key_press_cost", message, child);
}

struct Options {
    int presses = 1000;
    long intervalUs = 1000, quietUs = 500;
    pid_t server = -1;
    const char* started = nullptr;
    char** program = nullptr;
};

bool Parse(int argc, char* argv[], Options& o) {
    int arg = 1;
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        if (!std::strcmp(argv[arg], "--presses"))
            o.presses = std::atoi(argv[arg + 1]);
        else if (!std::strcmp(argv[arg], "--interval-us"))
            o.intervalUs = std::atol(argv[arg + 1]);
        else if (!std::strcmp(argv[arg], "--quiet-us"))
            o.quietUs = std::atol(argv[arg + 1]);
        else if (!std::strcmp(argv[arg], "--server"))
            o.server = pid_t(std::atol(argv[arg + 1]));
        else if (!std::strcmp(argv[arg], "--started"))
            o.started = argv[arg + 1];
        else
            break;
    }
    o.program = argv + arg;
    return arg < argc && o.presses >= 1;
}

using KeyPresser = Presser<Probe, xcb_keycode_t>;

// Presses Enter (GO) once the program's window has settled; true once the
// window fills the screen, false after failing.
bool Go(Probe& probe, xcb_keycode_t enter) {
    const xcb_window_t window = probe.SettledWindow();
    if (!window)
        return Fail(probe.fault, probe.child()), false;
    probe.Focus(window);
    probe.Key(enter);
    if (!probe.Settle(20, 300))
        return Fail(probe.fault ? probe.fault : "Enter was never drawn", probe.child()), false;
    if (!probe.FillsScreen(probe.Window()))
        return Fail("the window does not fill the screen", probe.child()), false;
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: key_press_cost [--presses N] [--interval-us U] "
                     "[--quiet-us U] [--server PID] [--started FILE] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display d;
    if (const char* missing = Connect(d))
        return Fail(missing, 0);
    const TrialKeys keys = TrialKeysOf(d.x);
    if (!keys.Complete())
        return Fail("no keycode for Return, m or n", 0);
    const auto [enter, keyM, keyN] = keys;
    const pid_t child = Start(o.program);
    if (child < 0)
        return Fail("cannot start the program", 0);
    Probe probe(d, child);
    if (!Go(probe, enter))
        return 1;
    KeyPresser presser(probe, o.intervalUs, o.quietUs, keyM, keyN);
    // The first presses of a trial cost far more than the rest (at 7680 x
    // 4320 PTalvik drew the first one after 1 to 2 s): a held key is what
    // counts, so twenty presses, ten M and ten N, go first, untimed.
    for (int i = 0; i < 20; ++i) {
        if (presser.Press(i, 5e6) < 0)
            return Fail(probe.fault ? probe.fault : "a press was never drawn", child);
    }

    if (o.started)
        std::ofstream(o.started) << child << '\n';
    RunCost cost = TimePresses(presser, probe, child, o.server, o.presses, "key_press_cost");
    if (cost.Latencies.empty())
        return Fail(presser.fault, child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(d.x);
    if (cost.Program < 0)
        return Fail("cannot read the program's CPU time", 0);
    PrintRunCost(cost, o.presses);
    return 0;
}
