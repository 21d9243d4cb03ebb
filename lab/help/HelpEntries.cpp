/*
 * Offers the same two actions, the guide and the About box, either as menu entries or as buttons.
 * Both functions hand the window or dialog to each connection as its context, so no handler runs
 * once that widget is gone.
 */
#include "HelpEntries.h"

#include "About.h"
#include "Guide.h"
#include "translations/Language.h"

#include <QBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace lab {

QMenu* AddHelpMenu(QMenuBar& bar, QWidget* window) {
    QMenu* menu = bar.addMenu(qtext::translate("Help", "&Help"));
    QAction* guide = menu->addAction(qtext::translate("Help", "&Teacher's guide"), window,
                                     [window] { OpenGuide(window); });
    guide->setShortcut(QKeySequence::HelpContents);
    menu->addSeparator();
    menu->addAction(qtext::translate("Help", "&About PTalvik"), window,
                    [window] { ShowAbout(window); });
    return menu;
}

void AddHelpButtons(QBoxLayout& row, QWidget* dialog) {
    // Screen readers say the names without the access keys' "(H)".
    auto* guide = new QPushButton(qtext::translate("Help", "&Help"), dialog);
    guide->setAccessibleName(qtext::translate("Help", "Teacher's guide"));
    // The lambda keeps a bare pointer to the dialog; the context argument before it ends the
    // connection when the dialog is destroyed.
    QObject::connect(guide, &QPushButton::clicked, dialog, [dialog] { OpenGuide(dialog); });
    // F1 as well; the button's own shortcut stays its access key.
    new QShortcut(QKeySequence::HelpContents, dialog, guide, &QPushButton::click);
    auto* about = new QPushButton(qtext::translate("Help", "Abo&ut"), dialog);
    about->setAccessibleName(qtext::translate("About", "About PTalvik"));
    QObject::connect(about, &QPushButton::clicked, dialog, [dialog] { ShowAbout(dialog); });
    // Inserted at 0 and 1, so buttons already in the row move two places along.
    row.insertWidget(0, guide);
    row.insertWidget(1, about);
}

} // namespace lab
