// The window as it opens, on a screen of the resolution the offscreen
// platform was given: at the design resolution its designed size, on any
// other one grown with its controls, so that the prompt and both buttons
// lie inside it.
#include "tests/support/RunningProgram.h"
#include "window/UTalvik.h"

#include <QtTest>

class WindowStateTest : public QObject {
    Q_OBJECT
  private slots:
    void waitingScreenHoldsItsControls() {
        RunningProgram program;
        QVERIFY(program.Started());
        const QRect client(0, 0, Form1->ClientWidth(), Form1->ClientHeight());
        const int ppi = qRound(Form1->screen()->logicalDotsPerInchY());
        if (ppi == 96)
            QCOMPARE(client.size(), QSize(435, 300));
        else // the controls grow at least as much as the resolution
            QVERIFY2(client.width() >= 435 * ppi / 96 && client.height() >= 300 * ppi / 96,
                     qPrintable(QStringLiteral("%1 x %2 at %3 ppi")
                                    .arg(client.width())
                                    .arg(client.height())
                                    .arg(ppi)));
        const TControl* controls[] = {Form1->MsgLabel, Form1->GOButton, Form1->ExitButton};
        for (const TControl* control : controls) {
            QVERIFY(control->Visible());
            const QRect place(control->Left(), control->Top(), control->Width(), control->Height());
            QVERIFY2(client.contains(place), qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5")
                                                            .arg(control->Caption())
                                                            .arg(place.x())
                                                            .arg(place.y())
                                                            .arg(place.width())
                                                            .arg(place.height())));
        }
    }
};

QTEST_MAIN(WindowStateTest)
#include "window_state_test.moc"
