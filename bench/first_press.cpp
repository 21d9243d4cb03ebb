// What the first N or M press after GO costs against a steady one, timed
// from outside: the program is started on the current X display and Return
// pressed once its window has settled. After each drawing the X server
// reports (DAMAGE) the screen's middle row is read back; once the window
// covers the screen and the row can be the trial's (bench/TrialScreen.h),
// the trial is on the screen, and --after-ms later M is pressed, as by
// someone who starts at once. A press is drawn at the first report after
// which the middle row (across the left central circle, whose radius every
// press changes) differs from the row before it; its cost is the CPU time
// of the program and of the X server from the press until --quiet-ms have
// passed without drawing, so that whatever GO left to do and the press
// waits for counts against it. After twenty presses, untimed as in
// bench/key_press_cost, --steady presses are measured the same way, each
// once the screen has been quiet for --quiet-ms. The probe's own readings
// of the row cost the server a little, alike for every press.
//
// Usage: first_press [--server PID] [--after-ms MS] [--quiet-ms MS] [--steady N]
//                    [--control CTL,ACK[,EVENT]] [--started FILE] PROGRAM [ARGUMENTS...]
//   (50 ms, 300 ms and 10 presses by default)
//   --control: perf record's control and acknowledgement FIFOs, and the
//     event to switch if not all; sampling is enabled just before the first
//     press and disabled once the screen is quiet after it
//   --started: once the trial is on the screen, the program's process id
//     is written to FILE
// Prints: <first press: ms to drawn> <first press: program + X server CPU ms>
//         <steady press, median: ms to drawn> <steady press, median: CPU ms>
//   (CPU without the X server's when no --server is given)
#include "Fail.h"
#include "Keycode.h"
#include "PerfControl.h"
#include "Presser.h"
#include "ScreenRows.h"
#include "TrialScreen.h"
#include "XProbe.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

int Fail(const char* message, pid_t child) {
    return FailAndStop("first_press", message, child);
}

struct Options {
    pid_t server = -1;
    long afterMs = 50, quietMs = 300;
    int steady = 10;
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
        else if (!std::strcmp(argv[arg], "--after-ms"))
            o.afterMs = std::atol(value);
        else if (!std::strcmp(argv[arg], "--quiet-ms"))
            o.quietMs = std::atol(value);
        else if (!std::strcmp(argv[arg], "--steady"))
            o.steady = std::atoi(value);
        else if (!std::strcmp(argv[arg], "--control"))
            o.control = value;
        else if (!std::strcmp(argv[arg], "--started"))
            o.started = value;
        else
            return false;
    }
    o.program = argv + arg;
    return arg < argc && o.afterMs >= 0 && o.quietMs > 0 && o.steady >= 1;
}

// CPU time of the program and the server so far, in ns.
long long Cpu(pid_t program, pid_t server) {
    const long long ours = CpuNanoseconds(program);
    return ours < 0 ? -1 : ours + (server > 0 ? CpuNanoseconds(server) : 0);
}

struct Cost {
    double drawnMs = -1, cpuMs = -1;
};

class Trial {
  public:
    Trial(Probe& probe, const ScreenRows& screen, const Options& o)
        : probe_(probe), screen_(screen), o_(o) {}

    // Presses Return once the window has settled and waits until the trial
    // is on the screen; false after failing.
    bool Go(xcb_keycode_t enter) {
        const xcb_window_t window = probe_.SettledWindow();
        if (!window)
            return false;
        probe_.Focus(window);
        probe_.Drain(300000); // what taking the keyboard draws comes before Return
        const Pixels before = MiddleRow();
        probe_.Key(enter);
        const Clock::time_point sent = Clock::now();
        while (!probe_.fault && Microseconds(sent, Clock::now()) < 60e6) {
            if (!probe_.Next(5000)) {
                probe_.CheckRunning();
                continue;
            }
            row_ = MiddleRow();
            if (row_ != before && NotATrial(row_, true).empty() &&
                probe_.FillsScreen(probe_.Window()))
                return true;
        }
        if (!probe_.fault)
            probe_.fault = "no trial 60 s after Return";
        return false;
    }

    // Presses `key` after `waitMs` (`quietFirst`: once the screen has been
    // quiet that long) and measures it, `perf` sampling meanwhile; drawnMs
    // stays -1 if the press was never drawn.
    Cost Press(xcb_keycode_t key, long waitMs, bool quietFirst, PerfControl& perf) {
        WaitQuiet(waitMs, quietFirst);
        Cost cost;
        if (!perf.Send("enable")) {
            probe_.fault = "perf record does not answer on its control FIFO";
            return cost;
        }
        const long long cpuBefore = Cpu(probe_.child(), o_.server);
        const Clock::time_point sent = Clock::now();
        probe_.Key(key);
        Clock::time_point last = sent;
        // Drawn (within 10 s), then quiet: a press can keep the program busy
        // for a while before it draws anything.
        while (!probe_.fault && Microseconds(sent, Clock::now()) < 10e6) {
            if (cost.drawnMs >= 0 && Microseconds(last, Clock::now()) >= o_.quietMs * 1000.0)
                break;
            if (!probe_.Next(5000))
                continue;
            last = Clock::now();
            if (cost.drawnMs < 0) {
                if (const Pixels row = MiddleRow(); row != row_) {
                    cost.drawnMs = Microseconds(sent, Clock::now()) / 1e3;
                    row_ = row;
                }
            }
        }
        const long long cpuAfter = Cpu(probe_.child(), o_.server);
        perf.Send("disable");
        if (cpuBefore >= 0 && cpuAfter >= 0)
            cost.cpuMs = (cpuAfter - cpuBefore) / 1e6;
        return cost;
    }

  private:
    Pixels MiddleRow() const { return screen_.Read(screen_.Height() / 2, 1); }

    // Handles what comes for `ms`; with `quiet`, until `ms` pass without
    // drawing.
    void WaitQuiet(long ms, bool quiet) {
        Clock::time_point from = Clock::now();
        while (!probe_.fault && Microseconds(from, Clock::now()) < ms * 1000.0) {
            if (probe_.Next(long(ms * 1000 - Microseconds(from, Clock::now()))) && quiet)
                from = Clock::now();
        }
        row_ = MiddleRow();
    }

    Probe& probe_;
    const ScreenRows& screen_;
    const Options& o_;
    Pixels row_; // the middle row as last seen
};

} // namespace

int main(int argc, char* argv[]) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: first_press [--server PID] [--after-ms MS] [--quiet-ms MS] "
                             "[--steady N] [--control CTL,ACK[,EVENT]] [--started FILE] "
                             "PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display d;
    if (const char* missing = Connect(d))
        return Fail(missing, 0);
    const TrialKeys keys = TrialKeysOf(d.x);
    if (!keys.Complete())
        return Fail("no keycode for Return, m or n", 0);
    const auto [enter, keyM, keyN] = keys;
    const ScreenRows screen(d.x, d.root, d.width, d.height);
    if (!screen.Read(0, 1).size())
        return Fail("cannot read the screen (only 32 bits per pixel are read)", 0);
    PerfControl perf(o.control), none(nullptr);
    if (o.control && !perf.Open())
        return Fail("cannot open the --control FIFOs", 0);
    const pid_t child = Start(o.program);
    if (child < 0)
        return Fail("cannot start the program", 0);
    Probe probe(d, child);
    Trial trial(probe, screen, o);
    if (!trial.Go(enter))
        return Fail(probe.fault, child);
    if (o.started)
        std::ofstream(o.started) << child << '\n';
    // Sent `after` from the trial on the screen, whatever is still drawn.
    const Cost first = trial.Press(keyM, o.afterMs, false, perf);
    if (first.drawnMs < 0 || first.cpuMs < 0)
        return Fail(probe.fault ? probe.fault : "the first press was never drawn", child);
    Presser<Probe, xcb_keycode_t> warm(probe, 1000, 500, keyN, keyM);
    for (int i = 0; i < 20; ++i) {
        if (warm.Press(i, 5e6) < 0)
            return Fail(probe.fault ? probe.fault : "a press was never drawn", child);
    }
    std::vector<double> drawn, cpu;
    for (int i = 0; i < o.steady; ++i) {
        const Cost steady = trial.Press((i / 5) % 2 ? keyN : keyM, o.quietMs, true, none);
        if (steady.drawnMs < 0 || steady.cpuMs < 0)
            return Fail(probe.fault ? probe.fault : "a steady press was never drawn", child);
        drawn.push_back(steady.drawnMs);
        cpu.push_back(steady.cpuMs);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.2f %.2f %.2f %.2f\n", first.drawnMs, first.cpuMs, Median(drawn), Median(cpu));
    return 0;
}
