// What an N or M press costs a program on Wayland, timed from outside it:
// bench/key_press_cost's run on weston, through its keys module
// (bench/weston_keys.cpp) in place of XTest and DAMAGE. The program is
// started on $WAYLAND_DISPLAY; once weston has repainted nothing for a while,
// Enter is pressed (PTalvik's GO), and once that has settled too, ten M, ten
// N and so on, each at least `interval` after the one before and `quiet`
// after weston's last repaint. The program's and the compositor's CPU time
// over the presses come from /proc; the time from a press to the first
// repaint after it is the press's latency.
//
// Usage: wayland_press_cost --keys SOCKET [--presses N] [--interval-us U] [--quiet-us U]
//                           [--compositor PID] PROGRAM [ARGUMENTS...]
//   --keys: the module's socket ($PTALVIK_WESTON_KEYS of weston)
// Prints: <program CPU µs per press> <median µs, press to repaint>
//         <compositor CPU µs per press> (-1 without --compositor)
#include "Fail.h"
#include "Presser.h"
#include "Process.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int Fail(const char* message, pid_t child) {
    return FailAndStop("wayland_press_cost", message, child);
}

// evdev's keycodes, which weston's keyboard takes.
constexpr unsigned char kEnter = 28, kM = 50, kN = 49;

struct Options {
    const char* keys = nullptr;
    int presses = 1000;
    long intervalUs = 1000, quietUs = 500;
    pid_t compositor = -1;
    char** program = nullptr;
};

bool Parse(int argc, char* argv[], Options& o) {
    int arg = 1;
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        if (!std::strcmp(argv[arg], "--keys"))
            o.keys = argv[arg + 1];
        else if (!std::strcmp(argv[arg], "--presses"))
            o.presses = std::atoi(argv[arg + 1]);
        else if (!std::strcmp(argv[arg], "--interval-us"))
            o.intervalUs = std::atol(argv[arg + 1]);
        else if (!std::strcmp(argv[arg], "--quiet-us"))
            o.quietUs = std::atol(argv[arg + 1]);
        else if (!std::strcmp(argv[arg], "--compositor"))
            o.compositor = pid_t(std::atol(argv[arg + 1]));
        else
            break;
    }
    o.program = argv + arg;
    return arg < argc && o.keys && o.presses >= 1;
}

// The probe's end of the keys module's socket.
class WestonKeys {
  public:
    explicit WestonKeys(pid_t child) : child_(child) {}
    ~WestonKeys() {
        if (fd_ >= 0)
            close(fd_);
    }

    const char* fault = nullptr;

    bool Connect(const char* path) {
        sockaddr_un address{};
        if (std::strlen(path) >= sizeof address.sun_path)
            return false;
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path);
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }

    // Handles what comes within `timeoutUs`; true if weston repainted.
    bool Next(long timeoutUs) {
        pollfd wait{fd_, POLLIN, 0};
        const timespec timeout{timeoutUs / 1000000, timeoutUs % 1000000 * 1000};
        if (ppoll(&wait, 1, &timeout, nullptr) <= 0) {
            CheckRunning();
            return false;
        }
        char reports[256];
        if (read(fd_, reports, sizeof reports) <= 0) {
            fault = "weston closed the keys socket";
            return false;
        }
        return true;
    }

    void Key(unsigned char code) {
        if (write(fd_, &code, 1) != 1)
            fault = "cannot send a key to weston";
    }

    // Waits for a repaint, then for `quietMs` without any; false if none
    // came within `seconds` or the program ended.
    bool Settle(int seconds, int quietMs) {
        return SettleOn(*this, seconds, quietMs, [] {});
    }

    void Drain(long us) {
        const Clock::time_point start = Clock::now();
        double left;
        while (!fault && (left = us - Microseconds(start, Clock::now())) > 0)
            Next(long(left));
    }

  private:
    void CheckRunning() {
        if (waitpid(child_, nullptr, WNOHANG) == child_) {
            fault = "the program ended";
            child_ = -1;
        }
    }

    int fd_ = -1;
    pid_t child_;
};

} // namespace

int main(int argc, char* argv[]) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: wayland_press_cost --keys SOCKET [--presses N] "
                             "[--interval-us U] [--quiet-us U] [--compositor PID] "
                             "PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const pid_t child = Start(o.program);
    if (child < 0)
        return Fail("cannot start the program", 0);
    WestonKeys weston(child);
    if (!weston.Connect(o.keys))
        return Fail("cannot connect to weston's keys module", child);
    if (!weston.Settle(20, 300))
        return Fail(weston.fault ? weston.fault : "no window drawn within 20 s", child);
    weston.Key(kEnter);
    if (!weston.Settle(20, 300))
        return Fail(weston.fault ? weston.fault : "Enter was never drawn", child);
    Presser<WestonKeys, unsigned char> presser(weston, o.intervalUs, o.quietUs, kM, kN);
    // As from X: twenty presses first, untimed.
    for (int i = 0; i < 20; ++i) {
        if (presser.Press(i, 5e6) < 0)
            return Fail(weston.fault ? weston.fault : "a press was never drawn", child);
    }

    RunCost cost =
        TimePresses(presser, weston, child, o.compositor, o.presses, "wayland_press_cost");
    if (cost.Latencies.empty())
        return Fail(presser.fault, child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (cost.Program < 0)
        return Fail("cannot read the program's CPU time", 0);
    PrintRunCost(cost, o.presses);
    return 0;
}
