// Starts a program on the current X display and reports how long it took to
// put its first frame on the screen, and its peak memory once its window has
// settled; then ends it. Only the X server is asked: the program is run as
// it is, with no hooks of any kind.
//
// Usage: first_frame PROGRAM [ARGUMENTS...]
// Prints: <milliseconds to the first frame> <peak resident KiB>
#include "Fail.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

long PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

int Fail(const char* message, pid_t child) {
    return FailAndStop("first_frame", message, child);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return Fail("cannot open the display", 0);
    xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!version || !damage || !damage->present)
        return Fail("the X server has no DAMAGE extension", 0);
    std::free(version);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Every top-level window created from now on is reported to us.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); // in force now

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::_Exit(127);
    }
    if (child < 0)
        return Fail("cannot start the program", 0);

    // Each window is watched from its creation, before anything can be drawn
    // in it; the first drawing reported on any of them is the first frame.
    std::set<xcb_window_t> watched;
    Clock::time_point first{}, last{};
    bool painted = false;
    const int fd = xcb_get_file_descriptor(x);
    while (true) {
        const Clock::time_point now = Clock::now();
        if (!painted && Milliseconds(start, now) > 20000)
            return Fail("no frame within 20 s", child);
        // Settled: nothing drawn for 300 ms after the first frame.
        if (painted && Milliseconds(last, now) > 300)
            break;
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x))
                return Fail("lost the display", child);
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, 10);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                return Fail("the program ended before it settled", 0);
            continue;
        }
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (watched.insert(created->window).second) {
                xcb_damage_create(x, xcb_generate_id(x), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            last = Clock::now();
            if (!painted) {
                first = last;
                painted = true;
            }
            xcb_damage_subtract(x, notify->damage, XCB_NONE, XCB_NONE);
            xcb_flush(x);
        }
        std::free(event); // errors (a window gone before it was watched) are let be
    }
    const long peak = PeakKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.2f %ld\n", Milliseconds(start, first), peak);
    return 0;
}
