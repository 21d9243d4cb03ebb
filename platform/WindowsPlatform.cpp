// Windows: Qt's backing store takes the window to the screen, Windows
// maximizes windows itself, and Qt reads the fonts through DirectWrite when
// it needs them.
#include "platform/Platform.h"

#include "windows/Console.h"

namespace platform {

std::unique_ptr<Presenter> NewPresenter(QWidget&, std::unique_ptr<Presenter> backingStore) {
    return backingStore;
}

bool HasWindowManager() {
    return true;
}

const char* FileDrawingPlatform() {
    return "windows";
}

void ReadFontConfiguration() {}

void UseConsole() {
    AttachParentConsole();
    UseUtf8Output();
}

} // namespace platform
