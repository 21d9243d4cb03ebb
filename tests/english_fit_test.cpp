// The English texts fit where the Japanese ones do: on the smallest screen
// supported (800 x 600 at 96 dpi, and as many inches at 144 and 192 dpi),
// the Waiting window's prompt inside the window and clear of its buttons;
// in a trial the instruction line before Show and Show on the screen; after
// the session's last Show the result line and the session's end on the
// screen. The texts are written out here, as the English translation has
// them.
#include "session/TrialEvents.h"
#include "tests/support/OneTrialSession.h"
#include "tests/support/RunningProgram.h"
#include "translations/Language.h"
#include "window/UTalvik.h"

#include <QtTest>

namespace {

QRect Bounds(const TControl& control) {
    return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

} // namespace

class EnglishFitTest : public QObject {
    Q_OBJECT
    OneTrialSession session_;

  private slots:
    void initTestCase() {
        std::vector<std::string> arguments = {"--language", "en"};
        QCOMPARE(SetUpLanguage(arguments), QString());
        SessionEvents = &session_;
    }
    void cleanupTestCase() { SessionEvents = nullptr; }

    void theTextsFit() {
        RunningProgram program;
        QVERIFY(program.Started());
        QCOMPARE(Form1->MsgLabel->Caption(), QStringLiteral("Press the GO button"));
        const QRect client(0, 0, Form1->ClientWidth(), Form1->ClientHeight());
        const QRect prompt = Bounds(*Form1->MsgLabel);
        QVERIFY(client.contains(prompt));
        QVERIFY(!prompt.intersects(Bounds(*Form1->GOButton)));
        QVERIFY(!prompt.intersects(Bounds(*Form1->ExitButton)));

        QTest::keyClick(Form1->GOButton, Qt::Key_Return);
        const int exitWidth = Form1->ExitButton->Width();
        const int width = Form1->ClientWidth();
        const QString keys = QStringLiteral("Key N --> smaller;  key M --> larger      ");
        QVERIFY(ShowsText(2 * exitWidth, 0, keys));
        QVERIFY(2 * exitWidth + Form1->Canvas->TextWidth(keys) <= Form1->ShowButton->Left());
        QVERIFY2(Bounds(*Form1->ShowButton).right() < width,
                 qPrintable(QStringLiteral("Show ends at %1 of %2")
                                .arg(Bounds(*Form1->ShowButton).right())
                                .arg(width)));

        QTest::mouseClick(Form1->ShowButton, Qt::LeftButton);
        const QString diameter = QString::number(2 * BaseRadius);
        const int exitHeight = Form1->ExitButton->Height();
        const QString result =
            QStringLiteral("Left diameter = %1 pixels     Right diameter = %1 pixels")
                .arg(diameter);
        const QString ended =
            QStringLiteral("Session over     trials recorded = 1     Press the Exit button");
        QVERIFY(ShowsText(exitWidth, 2 * exitHeight, result));
        QVERIFY(ShowsText(exitWidth, 4 * exitHeight, ended));
        for (const QString& line : {result, ended}) {
            const int end = exitWidth + Form1->Canvas->TextWidth(line);
            QVERIFY2(
                end <= width,
                qPrintable(QStringLiteral("'%1' ends at %2 of %3").arg(line).arg(end).arg(width)));
        }
    }
};

QTEST_MAIN(EnglishFitTest)
#include "english_fit_test.moc"
