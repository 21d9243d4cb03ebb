/*
 * Sends each character to the widget that has the focus at that moment, looked up anew because a
 * key may move the focus.
 */
#include "Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

void TypeAtFocus(const QString& characters) {
    for (const QChar c : characters) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (c.unicode() < 0x80) {
            QTest::keyClick(focused, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(focused, &press);
        }
    }
}
