#include "WindowManager.h"

#include <QGuiApplication>

#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The window a running EWMH window manager names in `atom` on `window`.
xcb_window_t SupportingWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, atom, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

bool HasWindowManager() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return true;
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // A window manager that has quit may leave the property behind on the
    // root; its check window names itself only while it runs.
    const xcb_window_t check = SupportingWindow(connection, root, atom->atom);
    return check != XCB_WINDOW_NONE && SupportingWindow(connection, check, atom->atom) == check;
}
