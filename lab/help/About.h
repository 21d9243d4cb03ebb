#pragma once
// The About box of the lab's windows: PTalvik's version and licence, and the
// libraries it is built with, with theirs.
#include <QString>

class QWidget;

namespace lab {

// The box's text, rich text in the chosen language, for the program in
// `programFolder` (where the licences' full texts are looked for).
QString AboutText(const QString& programFolder);

// Shows the box over `parent` until it is closed.
void ShowAbout(QWidget* parent);

} // namespace lab
