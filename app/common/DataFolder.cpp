/*
 * Names the organisation and application where they have no name yet, then asks Qt for the local
 * data folder, whose path is built from both.
 */
#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

std::string DataFolder(const char* program) {
    // Asked before the application object exists, which would name it.
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("PTalvik"));
    // The name stays set for the process, so a later call with another `program` does not change
    // it.
    if (QCoreApplication::applicationName().isEmpty())
        QCoreApplication::setApplicationName(QString::fromUtf8(program));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return folder.isEmpty() ? std::string() : QDir::toNativeSeparators(folder).toStdString();
}
