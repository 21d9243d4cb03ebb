/*
 * Builds the program's about box: a rich-text page with the version, the licence terms and the
 * libraries built in, shown in a modal message box. The text is put together apart from the box
 * and depends on the program's folder, which the caller passes in, so it can be had without
 * opening a window. Visible sentences are translated first and escaped for HTML afterwards, so
 * translations are plain text and the tags stay in the code.
 */
#include "About.h"

#include "translations/Language.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <boost/version.hpp>

namespace lab {

namespace {

// Where the full texts of the licences are: a folder beside the program in
// the Windows packages, Debian's copyright file on Linux; empty in a build
// folder, which has neither.
QString LicenceTexts(const QString& programFolder) {
    const QDir folder(programFolder);
    for (const QString& place :
         {QStringLiteral("licences"), QStringLiteral("../share/doc/ptalvik/copyright")}) {
        const QFileInfo found(folder.filePath(place));
        if (found.exists())
            return QDir::toNativeSeparators(QDir::cleanPath(found.absoluteFilePath()));
    }
    return {};
}

// Takes plain text and escapes both parts itself; a caller that escaped them too would show the
// entities literally.
QString Item(const QString& library, const QString& licence) {
    return QStringLiteral("<li>%1: %2</li>").arg(library.toHtmlEscaped(), licence.toHtmlEscaped());
}

QString BoostVersion() {
    // Boost packs its version into one number: 108300 gives 108300 / 100000 = 1 and 1083 % 1000 =
    // 83, so "1.83". The patch level, the last two digits, is dropped.
    return QStringLiteral("%1.%2").arg(BOOST_VERSION / 100000).arg(BOOST_VERSION / 100 % 1000);
}

} // namespace

QString AboutText(const QString& programFolder) {
    // The Qt library loaded at run time, whereas Boost's version is fixed by the headers at
    // compile time.
    const QString qt = QString::fromLatin1(qVersion());
    QString text =
        QStringLiteral("<h3>PTalvik %1</h3>").arg(QStringLiteral(PTALVIK_VERSION)) +
        QStringLiteral("<p>%1</p>")
            .arg(qtext::translate(
                     "About",
                     "The size-contrast illusion of circles, for lessons and experiments on "
                     "perception.")
                     .toHtmlEscaped()) +
        QStringLiteral("<p>Copyright © 2026–2027 PTalvik developers</p>") +
        QStringLiteral("<p>%1</p>")
            .arg(qtext::translate(
                     "About",
                     "PTalvik is free software: you can pass it on and change it under the "
                     "terms of the GNU General Public License as published by the Free "
                     "Software Foundation, version 3 of the License or (at your option) any "
                     "later version. It comes with no warranty.")
                     .toHtmlEscaped()) +
        QStringLiteral("<p>%1</p><ul>")
            .arg(qtext::translate("About", "Built with:").toHtmlEscaped()) +
        Item(qtext::translate("About", "Qt %1").arg(qt),
             qtext::translate("About",
                              "GNU Lesser General Public License version 3, or GNU General Public "
                              "License version 2 or later")) +
        (PTALVIK_PLOT
             ? Item(qtext::translate("About",
                                     "Qt Charts %1 (the plot of the report and the results window)")
                        .arg(qt),
                    qtext::translate("About", "GNU General Public License version 3"))
             : QString()) +
        Item(qtext::translate("About", "Boost %1 (Boost.Math, Boost.Multiprecision)")
                 .arg(BoostVersion()),
             qtext::translate("About", "Boost Software License 1.0")) +
        QStringLiteral("</ul>");
    const QString licences = LicenceTexts(programFolder);
    // The path goes in before the escaping, so a folder name with & or < in it shows as it is.
    if (!licences.isEmpty())
        text += QStringLiteral("<p>%1</p>")
                    .arg(qtext::translate("About", "The full texts of the licences: %1")
                             .arg(licences)
                             .toHtmlEscaped());
    return text;
}

void ShowAbout(QWidget* parent) {
    QMessageBox box(parent);
    box.setWindowTitle(qtext::translate("About", "About PTalvik"));
    box.setTextFormat(Qt::RichText);
    box.setText(AboutText(QCoreApplication::applicationDirPath()));
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    // A button of our own: Qt's standard one would keep Qt's English text.
    QPushButton* close = box.addButton(qtext::translate("About", "Close"), QMessageBox::AcceptRole);
    box.setDefaultButton(close);
    // Escape and the window's own close button act as Close does.
    box.setEscapeButton(close);
    // Blocks until the box is closed; the box, on the stack, then takes its button with it.
    box.exec();
}

} // namespace lab
