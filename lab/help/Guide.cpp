/*
 * Finds the teacher's guide on the disk and hands it to the desktop to open. OpenGuide turns the
 * program's folder into a list of places to look; OpenGuideFrom picks one file from such a list
 * and opens it, or ends in a message box that gives the paths concerned.
 */
#include "Guide.h"

#include "translations/Language.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace lab {

QStringList GuideFolders(const QString& programFolder) {
    const QDir folder(programFolder);
    // cleanPath folds the "..": a program in /usr/bin looks in /usr/bin/guide, then in
    // /usr/share/ptalvik/guide.
    return {QDir::cleanPath(folder.filePath(QStringLiteral("guide"))),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/ptalvik/guide")))};
}

// The folder counts before the language: asked for "ja", it takes en.html in the first folder even
// if the second holds ja.html.
QString GuideFile(const QStringList& folders, const QString& language) {
    for (const QString& folder : folders) {
        for (const QString& name : {language, QStringLiteral("en")}) {
            const QFileInfo file(QDir(folder).filePath(name + QStringLiteral(".html")));
            if (file.isFile())
                return file.absoluteFilePath();
        }
    }
    return {};
}

namespace {

// The path can be selected and copied into a browser.
void Say(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, qtext::translate("Help", "Teacher's guide"), message,
                    QMessageBox::NoButton, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A button of our own: Qt's standard one would keep Qt's English text.
    box.setEscapeButton(box.addButton(qtext::translate("Help", "OK"), QMessageBox::AcceptRole));
    // Blocks until the box is closed, so the box can live on the stack.
    box.exec();
}

} // namespace

void OpenGuide(QWidget* parent) {
    OpenGuideFrom(GuideFolders(QCoreApplication::applicationDirPath()), parent);
}

void OpenGuideFrom(const QStringList& folders, QWidget* parent) {
    const QString file = GuideFile(folders, ChosenLanguage());
    if (file.isEmpty()) {
        QStringList places;
        for (const QString& folder : folders)
            places << QDir::toNativeSeparators(folder);
        Say(parent, qtext::translate("Help", "The teacher's guide is not installed. It belongs "
                                             "in one of these folders:\n%1")
                        .arg(places.join(QLatin1Char('\n'))));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        Say(parent, qtext::translate("Help", "No program on this computer opened the teacher's "
                                             "guide. Open it in a web browser:\n%1")
                        .arg(QDir::toNativeSeparators(file)));
}

} // namespace lab
