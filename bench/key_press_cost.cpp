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

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// CPU time of every thread of a process so far, in nanoseconds, from the
// scheduler's own accounting (finer than the ticks of /proc/PID/stat).
long long CpuNanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    long long total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (stat >> onCpu)
            total += onCpu;
    }
    closedir(dir);
    return total;
}

struct Display {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0;
    uint16_t width = 0, height = 0;
    uint8_t damageEvent = 0;
};

// The first keycode that gives `keysym` without modifiers.
xcb_keycode_t KeycodeOf(const Display& display, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(display.x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        display.x, xcb_get_keyboard_mapping(display.x, setup->min_keycode, count), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count && !found; ++i) {
        if (syms[i * mapping->keysyms_per_keycode] == keysym)
            found = xcb_keycode_t(setup->min_keycode + i);
    }
    std::free(mapping);
    return found;
}

class Probe {
  public:
    Probe(Display display, pid_t child) : d_(display), child_(child) {}

    const char* fault = nullptr;
    std::set<xcb_window_t> mapped;

    // Handles one event if one is there or comes within `timeoutUs`; true
    // if it was a DAMAGE report.
    bool Next(long timeoutUs) {
        xcb_generic_event_t* event = xcb_poll_for_event(d_.x);
        if (!event) {
            if (xcb_connection_has_error(d_.x)) {
                fault = "lost the display";
                return false;
            }
            pollfd wait{xcb_get_file_descriptor(d_.x), POLLIN, 0};
            const timespec timeout{timeoutUs / 1000000, timeoutUs % 1000000 * 1000};
            ppoll(&wait, 1, &timeout, nullptr);
            event = xcb_poll_for_event(d_.x);
            if (!event)
                return false;
        }
        bool damaged = false;
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (watched_.insert(created->window).second) {
                xcb_damage_create(d_.x, xcb_generate_id(d_.x), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(d_.x);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
        } else if (type == XCB_UNMAP_NOTIFY) {
            mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
        } else if (type == d_.damageEvent + XCB_DAMAGE_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            xcb_damage_subtract(d_.x, notify->damage, XCB_NONE, XCB_NONE);
            xcb_flush(d_.x);
            damaged = true;
        }
        std::free(event); // errors (a window gone before it was watched) are let be
        return damaged;
    }

    // Waits for drawing, then for `quietMs` without any; false if nothing
    // was drawn within `seconds` or the program ended.
    bool Settle(int seconds, int quietMs) {
        const Clock::time_point start = Clock::now();
        Clock::time_point last{};
        bool drawn = false;
        while (!fault) {
            const Clock::time_point now = Clock::now();
            if (drawn && Microseconds(last, now) > quietMs * 1000.0)
                return true;
            if (Microseconds(start, now) > seconds * 1e6)
                return false;
            if (Next(5000)) {
                last = Clock::now();
                drawn = true;
            }
            if (waitpid(child_, nullptr, WNOHANG) == child_) {
                fault = "the program ended";
                child_ = -1;
            }
        }
        return false;
    }

    // Handles whatever comes within `us`.
    void Drain(long us) {
        const Clock::time_point start = Clock::now();
        double left;
        while (!fault && (left = us - Microseconds(start, Clock::now())) > 0)
            Next(long(left));
    }

    // The largest mapped top-level window.
    xcb_window_t Window() const {
        xcb_window_t best = 0;
        int bestArea = -1;
        for (xcb_window_t window : mapped) {
            xcb_get_geometry_reply_t* g =
                xcb_get_geometry_reply(d_.x, xcb_get_geometry(d_.x, window), nullptr);
            if (g && g->width * g->height > bestArea) {
                bestArea = g->width * g->height;
                best = window;
            }
            std::free(g);
        }
        return best;
    }

    void Key(xcb_keycode_t code) {
        xcb_test_fake_input(d_.x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(d_.x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(d_.x);
    }

    pid_t child() const { return child_; }

  private:
    Display d_;
    pid_t child_;
    std::set<xcb_window_t> watched_;
};

int Fail(const char* message, pid_t child) {
    return FailAndStop("key_press_cost", message, child);
}

} // namespace

int main(int argc, char* argv[]) {
    int presses = 1000;
    long intervalUs = 1000, quietUs = 500;
    pid_t server = -1;
    const char* started = nullptr;
    int arg = 1;
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        if (!std::strcmp(argv[arg], "--presses"))
            presses = std::atoi(argv[arg + 1]);
        else if (!std::strcmp(argv[arg], "--interval-us"))
            intervalUs = std::atol(argv[arg + 1]);
        else if (!std::strcmp(argv[arg], "--quiet-us"))
            quietUs = std::atol(argv[arg + 1]);
        else if (!std::strcmp(argv[arg], "--server"))
            server = pid_t(std::atol(argv[arg + 1]));
        else if (!std::strcmp(argv[arg], "--started"))
            started = argv[arg + 1];
        else
            break;
    }
    if (arg >= argc || presses < 1) {
        std::fprintf(stderr,
                     "usage: key_press_cost [--presses N] [--interval-us U] "
                     "[--quiet-us U] [--server PID] [--started FILE] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }

    Display d;
    d.x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(d.x))
        return Fail("cannot open the display", 0);
    xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
        d.x, xcb_damage_query_version(d.x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(d.x, &xcb_damage_id);
    if (!version || !damage || !damage->present)
        return Fail("the X server has no DAMAGE extension", 0);
    std::free(version);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(d.x, &xcb_test_id);
    if (!xtest || !xtest->present)
        return Fail("the X server has no XTEST extension", 0);
    d.damageEvent = damage->first_event;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(d.x)).data;
    d.root = screen->root;
    d.width = screen->width_in_pixels;
    d.height = screen->height_in_pixels;
    const xcb_keycode_t enter = KeycodeOf(d, 0xff0d), keyM = KeycodeOf(d, 'm'),
                        keyN = KeycodeOf(d, 'n');
    if (!enter || !keyM || !keyN)
        return Fail("no keycode for Return, m or n", 0);
    // Every top-level window created or mapped from now on is reported to us.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.x, d.root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(d.x, xcb_get_input_focus(d.x), nullptr)); // in force now

    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[arg], argv + arg);
        std::_Exit(127);
    }
    if (child < 0)
        return Fail("cannot start the program", 0);
    Probe probe(d, child);

    if (!probe.Settle(20, 300))
        return Fail(probe.fault ? probe.fault : "no window drawn within 20 s", probe.child());
    const xcb_window_t window = probe.Window();
    if (!window)
        return Fail("no window mapped", child);
    // With no window manager nobody else gives the window the keyboard.
    xcb_set_input_focus(d.x, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    probe.Key(enter);
    if (!probe.Settle(20, 300))
        return Fail(probe.fault ? probe.fault : "Enter was never drawn", probe.child());
    {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(d.x, xcb_get_geometry(d.x, probe.Window()), nullptr);
        const bool full = g && g->width == d.width && g->height == d.height;
        std::free(g);
        if (!full)
            return Fail("the window does not fill the screen", child);
    }

    // Sends the i-th press of a run once the one before has been drawn and
    // waits up to `patienceUs` for its drawing: the latency, or -1 if none.
    Clock::time_point sent = Clock::now(), drawn = sent;
    auto press = [&](int i, double patienceUs) {
        // A press's drawing may reach the X server in parts; whatever comes
        // before a pause of `quietUs` belongs to the last press, and the
        // next waits for it, so that no two presses are handled together.
        while (!probe.fault) {
            const Clock::time_point now = Clock::now();
            const double left =
                std::max(intervalUs - Microseconds(sent, now), quietUs - Microseconds(drawn, now));
            if (left <= 0)
                break;
            if (probe.Next(long(left)))
                drawn = Clock::now();
        }
        sent = Clock::now();
        probe.Key((i / 10) % 2 ? keyN : keyM);
        bool shown = false;
        while (!probe.fault && !shown && Microseconds(sent, Clock::now()) < patienceUs)
            shown = probe.Next(50000);
        drawn = Clock::now();
        return shown ? Microseconds(sent, drawn) : -1.0;
    };
    // The first presses of a trial cost far more than the rest (at 7680 x
    // 4320 PTalvik drew the first one after 1 to 2 s): a held key is what
    // counts, so twenty presses, ten M and ten N, go first, untimed.
    for (int i = 0; i < 20; ++i) {
        if (press(i, 5e6) < 0)
            return Fail(probe.fault ? probe.fault : "a press was never drawn", child);
    }

    if (started) {
        std::ofstream(started) << child << '\n';
    }
    std::vector<double> latencies;
    latencies.reserve(presses);
    const long long cpuBefore = CpuNanoseconds(child);
    const long long serverBefore = server > 0 ? CpuNanoseconds(server) : 0;
    int undrawn = 0;
    for (int i = 0; i < presses; ++i) {
        const double latency = press(i, 100000);
        if (probe.fault)
            return Fail(probe.fault, child);
        if (latency >= 0) {
            latencies.push_back(latency);
        } else if (++undrawn > presses / 100) {
            // Once in a while a press can still meet one still being drawn
            // and cancel it out; more often, something is wrong.
            return Fail("more than 1 in 100 presses were never drawn", child);
        }
    }
    // What the last presses left to do (their releases) is theirs too.
    probe.Drain(100000);
    const long long cpuAfter = CpuNanoseconds(child);
    const long long serverAfter = server > 0 ? CpuNanoseconds(server) : 0;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(d.x);
    if (cpuBefore < 0 || cpuAfter < 0)
        return Fail("cannot read the program's CPU time", 0);

    if (undrawn)
        std::fprintf(stderr, "key_press_cost: %d of %d presses drawn with the one before\n",
                     undrawn, presses);
    const auto middle = latencies.begin() + latencies.size() / 2;
    std::nth_element(latencies.begin(), middle, latencies.end());
    std::printf("%.1f %.1f %.1f\n", (cpuAfter - cpuBefore) / 1e3 / presses, *middle,
                server > 0 ? (serverAfter - serverBefore) / 1e3 / presses : -1.0);
    return 0;
}
