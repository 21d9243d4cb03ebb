#include "OffscreenScreens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void UseTestScreens(const std::vector<QSize>& sizes) {
    if (!UseOffscreenScreens(sizes))
        qFatal("cannot describe the offscreen screens");
}

void MoveToScreen(QWidget& window, int index) {
    QScreen* screen = nullptr;
    for (QScreen* candidate : QGuiApplication::screens()) {
        if (candidate->name() == QStringLiteral("screen%1").arg(index))
            screen = candidate;
    }
    Q_ASSERT(screen);
    // Half the screen, so the window lies on it and maximizing changes its size.
    const QSize size = (screen->size() / 2).expandedTo(QSize(1, 1));
    window.showNormal();
    window.resize(size);
    window.setScreen(screen);
    window.move(screen->geometry().topLeft());
    // As a window system would, before any input that follows.
    QCoreApplication::processEvents();
}
