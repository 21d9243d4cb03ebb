// Linux and the BSDs: X11's shared-memory presenter where it serves the
// window, the window-manager probe, fontconfig.
#include "platform/Platform.h"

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

} // namespace platform
