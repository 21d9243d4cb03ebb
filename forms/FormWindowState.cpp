// The window's state: shown, maximized with or without a window manager to
// answer, and sized with its controls off the design resolution.
#include "Form.h"

#include "MulDiv.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

void TForm::Show() {
    show();
    TakeKeyboard();
    // The presenter is picked once the first frame, the ground and the
    // controls, is out (see paintEvent): picking it asks the window system
    // several questions, which the first frame need not wait for.
}

bool TForm::WindowManaged() const {
    return platform::HasWindowManager();
}

void TForm::SetWindowState(TWindowState state) {
    if (state == wsMaximized)
        Maximize();
    else
        setWindowState(Qt::WindowNoState);
}

void TForm::Maximize() {
    if (isMaximized())
        return;
    const QSize before = size();
    setWindowState(windowState() | Qt::WindowMaximized);
    if (!WindowManaged()) {
        // Nobody else would: fill the screen's available area.
        setGeometry(screen()->availableGeometry());
        return;
    }
    // The window manager answers with a new size; wait for it, not forever.
    // Input waits too, so no handler runs inside this one. Qt would paint
    // the whole window at the new size meanwhile, before anything is drawn
    // on it: the paint waits for the caller's drawing instead.
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(2000);
    setUpdatesEnabled(false);
    while (size() == before && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    setUpdatesEnabled(true);
}

void TForm::ScaleWindow(int m, int d) {
    // At the design resolution the window keeps its designed size; on any
    // other it grows or shrinks with its controls, which would otherwise
    // lie outside it.
    resize(MulDiv(width(), m, d), MulDiv(height(), m, d));
}
