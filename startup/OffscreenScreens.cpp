#include "OffscreenScreens.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

bool UseOffscreenScreens(const std::vector<QSize>& sizes, int pixelsPerInch) {
    // The platform reads the file when the application object is made.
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
            {QStringLiteral("logicalDpi"), pixelsPerInch},
            {QStringLiteral("logicalBaseDpi"), 96},
            {QStringLiteral("dpr"), 1},
        });
        x += sizes[i].width();
    }
    const QJsonObject configuration{{QStringLiteral("windowFrameMargins"), false},
                                    {QStringLiteral("screens"), screens}};
    if (!directory.isValid())
        return false;
    const QString path = directory.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(configuration).toJson()) < 0 ||
        !file.flush())
        return false;
    // A colon ends the platform's argument: a Windows drive (C:) is left
    // out, the file named from the current directory, which must be on the
    // same drive.
    const QString named =
        path.contains(QLatin1Char(':')) ? QDir::current().relativeFilePath(path) : path;
    if (named.contains(QLatin1Char(':')))
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(named));
    return true;
}
