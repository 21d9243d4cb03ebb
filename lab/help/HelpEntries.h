#pragma once
// Where the lab's windows offer help: a Help menu in a window's menu bar, or
// Help and About buttons in a dialog's button box.
class QDialogButtonBox;
class QMenu;
class QMenuBar;
class QWidget;

namespace lab {

// Adds Help, with the teacher's guide (F1) and About PTalvik, to `bar`, the
// boxes they open owned by `window`; returns the menu.
QMenu* AddHelpMenu(QMenuBar& bar, QWidget* window);

// Adds Help (the teacher's guide) and About buttons to `buttons`, in the
// box's help role, the boxes they open owned by `dialog`.
void AddHelpButtons(QDialogButtonBox& buttons, QWidget* dialog);

} // namespace lab
