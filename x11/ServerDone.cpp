#include "ServerDone.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

void AwaitServer(xcb_connection_t* connection) {
    // The request that asks the least of the server, as Qt's own sync.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void AwaitToolkitServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection())
        AwaitServer(x11->connection());
}
