#include "OffscreenScreens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>

void UseOffscreenScreens(const std::vector<QSize>& sizes) {
    static QTemporaryDir directory;
    QJsonArray screens;
    int x = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        screens.append(QJsonObject{
            {QStringLiteral("name"), QStringLiteral("screen%1").arg(i)},
            {QStringLiteral("x"), x},
            {QStringLiteral("y"), 0},
            {QStringLiteral("width"), sizes[i].width()},
            {QStringLiteral("height"), sizes[i].height()},
            {QStringLiteral("logicalDpi"), 96},
            {QStringLiteral("logicalBaseDpi"), 96},
            {QStringLiteral("dpr"), 1},
        });
        x += sizes[i].width();
    }
    const QJsonObject configuration{{QStringLiteral("windowFrameMargins"), false},
                                    {QStringLiteral("screens"), screens}};
    const QString path = directory.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(configuration).toJson()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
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
