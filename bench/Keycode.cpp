/*
 * Looks keys up in the server's keyboard mapping, fetched anew for each keysym.
 */
#include "Keycode.h"

#include <cstdlib>

xcb_keycode_t KeycodeOf(xcb_connection_t* x, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        x, xcb_get_keyboard_mapping(x, setup->min_keycode, count), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count && !found; ++i) {
        // The table holds keysyms_per_keycode entries per key, the unmodified one first: with 7
        // per key and a min_keycode of 8, i = 2 reads syms[14] and stands for keycode 10.
        if (syms[i * mapping->keysyms_per_keycode] == keysym)
            found = xcb_keycode_t(setup->min_keycode + i);
    }
    std::free(mapping);
    return found;
}

TrialKeys TrialKeysOf(xcb_connection_t* x) {
    return {KeycodeOf(x, kReturnKeysym), KeycodeOf(x, 'm'), KeycodeOf(x, 'n')};
}
