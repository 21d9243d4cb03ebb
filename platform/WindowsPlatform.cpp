// Windows: Qt's backing store takes the window to the screen, Windows
// maximizes windows itself, and Qt reads the fonts through DirectWrite when
// it needs them.
#include "platform/Platform.h"

#include "windows/Console.h"

#include <QApplication>
#include <QMessageBox>
#include <windows.h>

#include <optional>

namespace platform {

std::unique_ptr<Presenter> NewPresenter(QWidget&, std::unique_ptr<Presenter> backingStore) {
    return backingStore;
}

// Qt's backing store blits on this thread, and GDI may hold the blit in the
// thread's batch. What the desktop's compositor then does with the window
// no call tells without waiting for its next frame (DwmFlush).
void AwaitDrawn() {
    GdiFlush();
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

void ShowWhereUnseen(const std::string& message) {
    if (ErrorsReachSomeone())
        return;
    int argc = 1;
    char name[] = "ptalvik";
    char* argv[] = {name, nullptr};
    std::optional<QApplication> application;
    if (!QApplication::instance())
        application.emplace(argc, argv);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("PTalvik"),
                    QString::fromStdString(message), QMessageBox::Ok);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

} // namespace platform
