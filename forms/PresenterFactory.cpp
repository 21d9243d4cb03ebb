/*
 * Builds the backing-store presenter first, then either returns it or hands it to
 * XShmPresenter::For with a callback that works out the area of the window's visible child widgets
 * afresh at each call.
 */
#include "PresenterFactory.h"

#include "BackingStorePresenter.h"
#include "x11/XShmPresenter.h"

#include <QWidget>

namespace {

bool BackingStoreAsked() {
    return qgetenv("PTALVIK_PRESENTER") == "backingstore";
}

// What Qt draws over the window's image: its controls.
QRegion Controls(const QWidget& window) {
    QRegion controls;
    for (QObject* child : window.children())
        if (auto* control = qobject_cast<QWidget*>(child); control && control->isVisible())
            controls += control->geometry();
    return controls;
}

} // namespace

std::unique_ptr<Presenter> NewPresenter(QWidget& window) {
    auto backingStore = std::make_unique<BackingStorePresenter>(window);
    // windowHandle() is null for a widget without a native window, and the return below
    // dereferences it.
    if (BackingStoreAsked() || !window.windowHandle())
        return backingStore;
    return XShmPresenter::For(*window.windowHandle(), std::move(backingStore),
                              [&window] { return Controls(window); });
}
