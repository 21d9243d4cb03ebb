#pragma once
// Keys by what they type, for the programs that send them and those that
// wait for them on an X display.
#include <xcb/xcb.h>

// The first keycode that gives `keysym` without modifiers, or 0.
xcb_keycode_t KeycodeOf(xcb_connection_t* x, xcb_keysym_t keysym);

constexpr xcb_keysym_t kReturnKeysym = 0xff0d;

// The keys a trial is played with: Return (GO), M and N; 0 for one the
// keyboard lacks.
struct TrialKeys {
    xcb_keycode_t Enter = 0, M = 0, N = 0;
    bool Complete() const { return Enter && M && N; }
};
TrialKeys TrialKeysOf(xcb_connection_t* x);
