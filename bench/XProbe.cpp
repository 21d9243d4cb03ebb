/*
 * Follows a program from outside through the X server: which windows it maps, when they are drawn,
 * and what keys it is sent. Connect must succeed first, as it finds the event numbers and asks for
 * window events on the root. Events then pass through Handle, called from Next and NothingDrawn,
 * which keeps `mapped` current and tells drawing from the rest. The waiting methods loop over Next
 * until time runs out or `fault` is set.
 */
#include "XProbe.h"

#include "Presser.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdlib>

const char* Connect(Display& d) {
    d.x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(d.x))
        return "cannot open the display";
    // The DAMAGE protocol wants the version negotiated before its other requests.
    xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
        d.x, xcb_damage_query_version(d.x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(d.x, &xcb_damage_id);
    if (!version || !damage || !damage->present)
        return "the X server has no DAMAGE extension";
    std::free(version);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(d.x, &xcb_test_id);
    if (!xtest || !xtest->present)
        return "the X server has no XTEST extension";
    // The server assigns extension event numbers at run time, so Handle compares against this
    // base.
    d.damageEvent = damage->first_event;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(d.x)).data;
    d.root = screen->root;
    d.width = screen->width_in_pixels;
    d.height = screen->height_in_pixels;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.x, d.root, XCB_CW_EVENT_MASK, &mask);
    // Waiting for any reply proves that the server has processed the event mask sent before it.
    std::free(xcb_get_input_focus_reply(d.x, xcb_get_input_focus(d.x), nullptr)); // in force now
    return nullptr;
}

void Probe::Watch(xcb_window_t window) {
    // Only the first sight of a window creates a damage object, so its drawing is not reported
    // twice.
    if (watched_.insert(window).second) {
        xcb_damage_create(d_.x, xcb_generate_id(d_.x), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(d_.x);
    }
}

bool Probe::Next(long timeoutUs) {
    // Events may already sit in xcb's own queue, where waiting on the socket would not notice
    // them, so the queue is looked at first.
    xcb_generic_event_t* event = xcb_poll_for_event(d_.x);
    if (!event) {
        if (xcb_connection_has_error(d_.x)) {
            fault = "lost the display";
            return false;
        }
        pollfd wait{xcb_get_file_descriptor(d_.x), POLLIN, 0};
        // Splits microseconds into seconds and nanoseconds: 1500000 becomes 1 s and 500000000 ns.
        const timespec timeout{timeoutUs / 1000000, timeoutUs % 1000000 * 1000};
        ppoll(&wait, 1, &timeout, nullptr);
        event = xcb_poll_for_event(d_.x);
        // False covers a timeout as well as an event that is not drawing, so callers keep their
        // own clock.
        if (!event)
            return false;
    }
    return Handle(event);
}

bool Probe::NothingDrawn() {
    bool drawn = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(d_.x))
        drawn = Handle(event) || drawn;
    return !drawn;
}

// Takes over the event and frees it. The mask removes the bit that marks events sent by other
// clients.
bool Probe::Handle(xcb_generic_event_t* event) {
    bool damaged = false;
    const int type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        Watch(reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
    } else if (type == XCB_MAP_NOTIFY) {
        mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
    } else if (type == XCB_UNMAP_NOTIFY) {
        mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
    } else if (type == d_.damageEvent + XCB_DAMAGE_NOTIFY) {
        const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        // At the NON_EMPTY level the next report comes only after the damage has been emptied, so
        // without this a window would report once and fall silent.
        xcb_damage_subtract(d_.x, notify->damage, XCB_NONE, XCB_NONE);
        xcb_flush(d_.x);
        damaged = true;
    }
    std::free(event); // errors (a window gone before it was watched) are let be
    return damaged;
}

bool Probe::Settle(int seconds, int quietMs) {
    return SettleOn(*this, seconds, quietMs, [this] { CheckRunning(); });
}

xcb_window_t Probe::SettledWindow() {
    if (!Settle(20, 300)) {
        // A fault set during the wait, such as the program ending, says more than the timeout and
        // is kept.
        if (!fault)
            fault = "no window drawn within 20 s";
        return 0;
    }
    const xcb_window_t window = Window();
    if (!window)
        fault = "no window mapped";
    return window;
}

void Probe::Drain(long us) {
    const Clock::time_point start = Clock::now();
    double left;
    // Whether something was drawn does not matter here; handling the events clears their damage
    // for later reports.
    while (!fault && (left = us - Microseconds(start, Clock::now())) > 0)
        Next(long(left));
}

void Probe::CheckRunning() {
    if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == child_) {
        fault = "the program ended";
        // waitpid has reaped the child, so its pid may be reused and must not be waited for again.
        child_ = -1;
    }
}

xcb_window_t Probe::Window() const {
    xcb_window_t best = 0;
    int bestArea = -1;
    for (xcb_window_t window : mapped) {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(d_.x, xcb_get_geometry(d_.x, window), nullptr);
        // Picks the largest mapped window; one that vanished meanwhile gives no geometry and is
        // passed over.
        if (g && g->width * g->height > bestArea) {
            bestArea = g->width * g->height;
            best = window;
        }
        std::free(g);
    }
    return best;
}

bool Probe::FillsScreen(xcb_window_t window) const {
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(d_.x, xcb_get_geometry(d_.x, window), nullptr);
    // Compares with the screen size read in Connect. Window 0 or a vanished one has no geometry
    // and gives false.
    const bool full = g && g->x == 0 && g->y == 0 && g->width == d_.width && g->height == d_.height;
    std::free(g);
    return full;
}

void Probe::Focus(xcb_window_t window) {
    // This only queues the request; it goes out with the next flush, such as the one in Key.
    xcb_set_input_focus(d_.x, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
}

void Probe::Key(xcb_keycode_t code) {
    // Press and release leave in one flush, so the key is not held down long enough to repeat.
    xcb_test_fake_input(d_.x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(d_.x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(d_.x);
}
