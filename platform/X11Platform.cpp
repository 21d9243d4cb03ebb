// Linux and the BSDs: X11's shared-memory presenter where it serves the
// window, the window-manager probe, fontconfig.
#include "platform/Platform.h"

#include "x11/ServerDone.h"
#include "x11/WindowManager.h"
#include "x11/XShmPresenter.h"

#include <QWidget>
#include <fontconfig/fontconfig.h>

namespace {

bool BackingStoreAsked() {
    return qgetenv("PTALVIK_PRESENTER") == "backingstore";
}

} // namespace

namespace platform {

std::unique_ptr<Presenter> NewPresenter(QWidget& window, std::unique_ptr<Presenter> backingStore) {
    if (BackingStoreAsked() || !window.windowHandle())
        return backingStore;
    return XShmPresenter::For(window, std::move(backingStore));
}

void AwaitDrawn() {
    AwaitToolkitServer();
}

bool HasWindowManager() {
    return ::HasWindowManager();
}

// fontconfig keeps the configuration it loads for every later caller, the
// toolkit included.
const char* FileDrawingPlatform() {
    return "offscreen";
}

void ReadFontConfiguration() {
    FcInit();
}

// A terminal takes UTF-8 as it is.
void UseConsole() {}

// Standard error only. What a Linux menu starts is the desktop entry's own
// command line, which is not refused; anything else that starts ptalvik
// without a terminal (a script, a pipe, a test) reads stderr, and a box
// there would wait for a click no one gives.
void ShowWhereUnseen(const std::string&) {}

} // namespace platform
