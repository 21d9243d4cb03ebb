#include "OffscreenScreens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

QString currentFolder;

void BackToCurrentFolder() {
    QDir::setCurrent(currentFolder);
}

// A colon ends the platform's argument: a Windows drive (C:) is left out,
// the file named from the current folder. Where the temporary folder is on
// another drive than that, the platform reads the file from the temporary
// folder, made current until the application object has been made (its
// pre-routines run once the platform is up). Empty if nothing will do.
QString NamedWithoutDrive(const QString& folder, const QString& path) {
    if (!path.contains(QLatin1Char(':')))
        return path;
    const QString relative = QDir::current().relativeFilePath(path);
    if (!relative.contains(QLatin1Char(':')))
        return relative;
    currentFolder = QDir::currentPath();
    if (!QDir::setCurrent(folder))
        return {};
    qAddPreRoutine(BackToCurrentFolder);
    return QDir(folder).relativeFilePath(path);
}

} // namespace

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
    const QString named = NamedWithoutDrive(directory.path(), path);
    if (named.isEmpty())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(named));
    return true;
}
