#pragma once
// What the whole-process probes share: they start a program on the current
// X display, watch every top-level window for drawing (DAMAGE) from its
// creation, find the program's window once it has settled, send it keys
// through XTest as from a keyboard, and read CPU times from /proc. The
// program is run as it is, with no hooks of any kind.
#include <xcb/xcb.h>

#include "Process.h"

#include <set>

struct Display {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0;
    uint16_t width = 0, height = 0;
    uint8_t damageEvent = 0;
};

// Connects to $DISPLAY, checks for DAMAGE and XTEST, and asks for news of
// every top-level window created or mapped from then on. Returns what is
// missing, or nullptr.
const char* Connect(Display& display);

class Probe {
  public:
    Probe(Display display, pid_t child) : d_(display), child_(child) {}

    const char* fault = nullptr;
    std::set<xcb_window_t> mapped;

    // Handles one event if one is there or comes within `timeoutUs`; true
    // if it was a DAMAGE report.
    bool Next(long timeoutUs);

    // Handles the events already in; false if one was a DAMAGE report.
    bool NothingDrawn();

    // Waits for drawing, then for `quietMs` without any; false if nothing
    // was drawn within `seconds` or the program ended.
    bool Settle(int seconds, int quietMs);

    // Waits until the program has drawn its window and gone quiet (20 s at
    // most) and returns the window; 0, with `fault` set, if there is none.
    xcb_window_t SettledWindow();

    // Handles whatever comes within `us`.
    void Drain(long us);

    // Sets `fault` if the program has ended.
    void CheckRunning();

    // The largest mapped top-level window.
    xcb_window_t Window() const;

    // Whether `window` covers the whole screen.
    bool FillsScreen(xcb_window_t window) const;

    // With no window manager nobody else gives the window the keyboard.
    void Focus(xcb_window_t window);

    void Key(xcb_keycode_t code);

    pid_t child() const { return child_; }

  private:
    void Watch(xcb_window_t window);
    // Handles `event` and frees it; true if it was a DAMAGE report.
    bool Handle(xcb_generic_event_t* event);

    Display d_;
    pid_t child_;
    std::set<xcb_window_t> watched_;
};
