#pragma once
// The teacher's guide: an HTML file a language (guide/en.html,
// guide/ja.html), beside the program in its build folder and in the Windows
// packages, or in share/ptalvik/guide of a Linux install.
#include <QString>
#include <QStringList>

class QWidget;

namespace lab {

// Where the guide is looked for, first to last, for the program in
// `programFolder`.
QStringList GuideFolders(const QString& programFolder);

// The guide in `language`, else in English, from the first of `folders`
// that holds one; empty when none does.
QString GuideFile(const QStringList& folders, const QString& language);

// Opens the guide in the chosen language with the desktop's browser; where
// it is missing, or nothing opens it, says so in a box over `parent`.
void OpenGuide(QWidget* parent);

// The same, from the first of `folders` that holds a guide.
void OpenGuideFrom(const QStringList& folders, QWidget* parent);

} // namespace lab
