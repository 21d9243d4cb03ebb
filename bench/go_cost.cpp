// What GO costs a program as the user sees it: from the Return key to the
// trial on the screen. The program is started on the current X display;
// once its window has settled, Return comes through XTest as from a
// keyboard. After each drawing the X server reports (DAMAGE) the screen's
// middle row is read back. Once the program has been quiet for a while and
// the screen can be the trial (below), the row on the screen then is the
// trial's, and the trial was shown from the first report after which the
// row never changed again. A row is stamped with the moment its reading
// came back: the screen showed it by then, never later (drawing done after
// the report but before the reading counts as done at the report, which
// would stamp it too early).
//
// The screen can be the trial when the window covers it and the middle row
// is, for --expect circles (the default), only black and white with black
// in both halves (both figures), for --expect white all white. A quiet
// screen that cannot is waited on, a minute at most; the final row must
// also differ from the row shown before Return. Otherwise no time is given,
// and the probe fails.
//
// Usage: go_cost [--server PID] [--expect circles|white] [--quiet-ms MS]
//                [--shot FILE] [--control CTL,ACK[,EVENT]] [--started FILE] PROGRAM [ARGUMENTS...]
//   --quiet-ms: how long without drawing makes the screen final (1000)
//   --shot: also reads the whole screen at every report (slow at large
//     sizes) and writes the one at the moment the trial was shown to FILE,
//     the one before it to FILE.before.ppm (binary PPM), to look at
//   --control: perf record's control and acknowledgement FIFOs, and the
//     event to switch if not all; sampling is enabled just before Return
//     and disabled once the screen is final
//   --started: once the window has settled, the program's process id is
//     written to FILE
// Prints: <ms, Return to the trial shown> <program CPU ms> <X server CPU ms>
//   with CPU times from Return to the moment the screen is final, the last
//   drawing plus the quiet time (-1 for the server without --server).
//   The probe's own readings of the row cost the server a little too.
#include "Fail.h"
#include "Keycode.h"
#include "PerfControl.h"
#include "ScreenRows.h"
#include "TrialScreen.h"
#include "XProbe.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

int Fail(const char* message, pid_t child) {
    return FailAndStop("go_cost", message, child);
}

struct Options {
    pid_t server = -1;
    bool circles = true;
    long quietMs = 1000;
    const char* shot = nullptr;
    const char* control = nullptr;
    const char* started = nullptr;
    char** program = nullptr;
};

bool Parse(int argc, char* argv[], Options& o) {
    int arg = 1;
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        const char* value = argv[arg + 1];
        if (!std::strcmp(argv[arg], "--server"))
            o.server = pid_t(std::atol(value));
        else if (!std::strcmp(argv[arg], "--expect") && !std::strcmp(value, "circles"))
            o.circles = true;
        else if (!std::strcmp(argv[arg], "--expect") && !std::strcmp(value, "white"))
            o.circles = false;
        else if (!std::strcmp(argv[arg], "--quiet-ms"))
            o.quietMs = std::atol(value);
        else if (!std::strcmp(argv[arg], "--shot"))
            o.shot = value;
        else if (!std::strcmp(argv[arg], "--control"))
            o.control = value;
        else if (!std::strcmp(argv[arg], "--started"))
            o.started = value;
        else
            return false;
    }
    o.program = argv + arg;
    return arg < argc && o.quietMs > 0;
}

// What the screen showed after one DAMAGE report.
struct Sample {
    Clock::time_point at;
    Pixels row;
    Pixels screen; // only with --shot
};

struct Cpu {
    long long program = 0, server = 0;
};

Cpu CpuNow(pid_t program, pid_t server) {
    return {CpuNanoseconds(program), server > 0 ? CpuNanoseconds(server) : 0};
}

// Reads the screen after a DAMAGE report.
Sample Read(const ScreenRows& screen, bool whole) {
    Sample s;
    if (whole) {
        s.screen = screen.Read(0, screen.Height());
        s.row = screen.MiddleRowOf(s.screen);
    } else {
        s.row = screen.Read(screen.Height() / 2, 1);
    }
    s.at = Clock::now();
    return s;
}

// Watches the drawing that follows Return, reading the screen after every
// report, until `quietMs` pass without any and the screen can be the
// trial's; a quiet screen that cannot (a program may pause while it works)
// is given another `quietMs`, for a minute at most. False if the program
// ends or the minute runs out.
bool WatchUntilQuiet(Probe& probe, const ScreenRows& screen, const Options& o,
                     Clock::time_point sent, std::vector<Sample>& samples) {
    constexpr double kPatienceUs = 60e6;
    static std::string why; // `fault` may point into it
    why = "nothing drawn";
    Clock::time_point last = sent;
    while (!probe.fault) {
        const Clock::time_point now = Clock::now();
        if (!samples.empty() && Microseconds(last, now) > o.quietMs * 1000.0) {
            why = NotTheTrial(probe, screen, o.circles);
            // What was drawn while the screen was read is not quiet.
            if (!probe.NothingDrawn()) {
                samples.push_back(Read(screen, o.shot));
                why = "drawing went on";
            }
            if (why.empty())
                return true;
            last = Clock::now();
        }
        if (Microseconds(sent, now) > kPatienceUs) {
            why = "no trial 60 s after Return: " + why;
            probe.fault = why.c_str();
            return false;
        }
        if (probe.Next(5000)) {
            samples.push_back(Read(screen, o.shot));
            last = samples.back().at;
        }
        probe.CheckRunning();
    }
    return false;
}

// The first sample from which on the screen's row stayed `final`; -1 if
// the last one differs.
int FirstOfFinal(const std::vector<Sample>& samples, const Pixels& final) {
    int first = -1;
    for (int i = int(samples.size()) - 1; i >= 0 && samples[i].row == final; --i)
        first = i;
    return first;
}

void WriteShots(const char* file, const std::vector<Sample>& samples, int first,
                const ScreenRows& screen) {
    screen.WritePpm(file, samples[first].screen);
    if (first > 0)
        screen.WritePpm(std::string(file) + ".before.ppm", samples[first - 1].screen);
}

// What one GO left to judge.
struct Go {
    Pixels before; // the middle row just before Return
    Clock::time_point sent;
    std::vector<Sample> samples;
    Cpu cpuBefore, cpuAfter;
};

// Checks that the screen now shows the trial and prints the figures.
int Judge(Probe& probe, const ScreenRows& screen, const Options& o, const Go& go) {
    const pid_t child = probe.child();
    if (const std::string why = NotTheTrial(probe, screen, o.circles); !why.empty())
        return Fail(why.c_str(), child);
    const Pixels final = screen.Read(screen.Height() / 2, 1);
    if (final == go.before)
        return Fail("the middle row was the same before Return", child);
    const int first = FirstOfFinal(go.samples, final);
    if (first < 0)
        return Fail("the screen changed after the last drawing reported", child);
    if (go.cpuBefore.program < 0 || go.cpuAfter.program < 0)
        return Fail("cannot read the program's CPU time", child);
    if (o.shot)
        WriteShots(o.shot, go.samples, first, screen);
    std::printf("%.2f %.2f %.2f\n", Microseconds(go.sent, go.samples[first].at) / 1e3,
                (go.cpuAfter.program - go.cpuBefore.program) / 1e6,
                o.server > 0 ? (go.cpuAfter.server - go.cpuBefore.server) / 1e6 : -1.0);
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    return 0;
}

// Presses Return once the program's window has settled and watches what
// follows; false after failing.
bool PressGo(Probe& probe, const ScreenRows& screen, const Options& o, xcb_keycode_t enter,
             PerfControl& perf, Go& go) {
    const xcb_window_t window = probe.SettledWindow();
    if (!window)
        return Fail(probe.fault, probe.child()), false;
    probe.Focus(window);
    probe.Drain(300000); // what taking the keyboard draws comes before Return
    if (o.started)
        std::ofstream(o.started) << probe.child() << '\n';
    go.before = screen.Read(screen.Height() / 2, 1);
    if (!perf.Send("enable"))
        return Fail("perf record does not answer on its control FIFO", probe.child()), false;
    go.cpuBefore = CpuNow(probe.child(), o.server);
    go.sent = Clock::now();
    probe.Key(enter);
    const bool quiet = WatchUntilQuiet(probe, screen, o, go.sent, go.samples);
    go.cpuAfter = CpuNow(probe.child(), o.server);
    perf.Send("disable");
    if (!quiet)
        return Fail(probe.fault, probe.child()), false;
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: go_cost [--server PID] [--expect circles|white] "
                             "[--quiet-ms MS] [--shot FILE] [--control CTL,ACK[,EVENT]] "
                             "[--started FILE] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display d;
    if (const char* missing = Connect(d))
        return Fail(missing, 0);
    const xcb_keycode_t enter = KeycodeOf(d.x, kReturnKeysym);
    if (!enter)
        return Fail("no keycode for Return", 0);
    const ScreenRows screen(d.x, d.root, d.width, d.height);
    if (!screen.Read(0, 1).size())
        return Fail("cannot read the screen (only 32 bits per pixel are read)", 0);
    PerfControl perf(o.control);
    if (o.control && !perf.Open())
        return Fail("cannot open the --control FIFOs", 0);
    const pid_t child = Start(o.program);
    if (child < 0)
        return Fail("cannot start the program", 0);
    Probe probe(d, child);
    Go go;
    if (!PressGo(probe, screen, o, enter, perf, go))
        return 1;
    return Judge(probe, screen, o, go);
}
