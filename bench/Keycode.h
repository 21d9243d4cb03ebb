#pragma once
// Keys by what they type, for the programs that send them and those that
// wait for them on an X display.
#include <xcb/xcb.h>

// The first keycode that gives `keysym` without modifiers, or 0.
xcb_keycode_t KeycodeOf(xcb_connection_t* x, xcb_keysym_t keysym);

constexpr xcb_keysym_t kReturnKeysym = 0xff0d;
