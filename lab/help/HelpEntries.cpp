#include "HelpEntries.h"

#include "About.h"
#include "Guide.h"
#include "translations/Language.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace lab {

namespace {

QString Text(const char* source) {
    return qtext::translate("Help", source);
}

} // namespace

QMenu* AddHelpMenu(QMenuBar& bar, QWidget* window) {
    QMenu* menu = bar.addMenu(Text("&Help"));
    QAction* guide =
        menu->addAction(Text("&Teacher's guide"), window, [window] { OpenGuide(window); });
    guide->setShortcut(QKeySequence::HelpContents);
    menu->addSeparator();
    menu->addAction(Text("&About PTalvik"), window, [window] { ShowAbout(window); });
    return menu;
}

void AddHelpButtons(QDialogButtonBox& buttons, QWidget* dialog) {
    QPushButton* guide = buttons.addButton(Text("&Help"), QDialogButtonBox::HelpRole);
    QObject::connect(guide, &QPushButton::clicked, dialog, [dialog] { OpenGuide(dialog); });
    // F1 as well; the button's own shortcut stays its access key.
    new QShortcut(QKeySequence::HelpContents, dialog, guide, &QPushButton::click);
    QPushButton* about = buttons.addButton(Text("A&bout"), QDialogButtonBox::HelpRole);
    QObject::connect(about, &QPushButton::clicked, dialog, [dialog] { ShowAbout(dialog); });
}

} // namespace lab
