/*
 * Picks one window's Expose events out of Qt's native event stream and hands each to the callback
 * as it arrives, from construction until destruction; the application object must exist first.
 */
#include "ExposeWatch.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <utility>

ExposeWatch::ExposeWatch(std::uint32_t window, Exposed exposed)
    : window_(window), exposed_(std::move(exposed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ExposeWatch::~ExposeWatch() {
    // At exit the application object may already be gone, leaving nothing to unregister from.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ExposeWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client's SendEvent: masked, 0x8c counts as Expose (12)
    // just as 0x0c does.
    if ((event->response_type & 0x7f) != XCB_EXPOSE)
        return false;
    const auto* expose = static_cast<const xcb_expose_event_t*>(message);
    if (expose->window != window_)
        return false;
    // xcb widens the sequence number to 32 bits behind every event.
    exposed_(event->full_sequence, QRect(expose->x, expose->y, expose->width, expose->height),
             expose->count > 0);
    return true; // Qt paints nothing here
}
