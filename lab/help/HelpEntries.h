#pragma once
// Where the lab's windows offer help: a Help menu in a window's menu bar, or
// Help and About buttons in a dialog's row of buttons.
class QBoxLayout;
class QMenu;
class QMenuBar;
class QWidget;

namespace lab {

// Adds Help, with the teacher's guide (F1) and About PTalvik, to `bar`, the
// boxes they open owned by `window`; returns the menu.
QMenu* AddHelpMenu(QMenuBar& bar, QWidget* window);

// Adds Help (the teacher's guide, F1 as well) and About buttons at the
// start of `row`, a dialog's row of buttons, the boxes they open owned by
// `dialog`.
void AddHelpButtons(QBoxLayout& row, QWidget* dialog);

} // namespace lab
