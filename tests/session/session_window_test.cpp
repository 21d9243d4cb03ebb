// The window telling a session of its trials: what it passes at GO, each N
// and M press (a refused N at the one-pixel floor included), the offset at
// Show, and the session's end, where GO stays away. In-process, with a
// session that only notes what it is told.
#include "session/TrialEvents.h"
#include "tests/support/RunningProgram.h"
#include "window/UTalvik.h"

#include <QtTest>

#include <memory>
#include <vector>

using session::Press;

namespace {

class NotingSession : public session::TrialEvents {
  public:
    std::vector<session::TrialStart> Starts;
    std::vector<Press> Presses;
    std::vector<std::int32_t> Shown;
    std::int32_t AboveFloor = 0; // where trials start: this far above the floor
    session::TrialEnd End;

    std::int32_t TrialStarted(const session::TrialStart& start) override {
        Starts.push_back(start);
        return start.LowestOffset + AboveFloor;
    }
    void Pressed(Press press) override { Presses.push_back(press); }
    session::TrialEnd TrialShown(std::int32_t finalOffset) override {
        Shown.push_back(finalOffset);
        return End;
    }
};

void Type(const char* keys) {
    for (const char* key = keys; *key; ++key)
        QTest::keyClick(QApplication::focusWidget(), *key);
}

} // namespace

class SessionWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RunningProgram> program_;
    NotingSession session_;

  private slots:
    void init() {
        session_ = NotingSession{};
        SessionEvents = &session_;
        program_ = std::make_unique<RunningProgram>();
        QVERIFY(program_->Started());
    }
    void cleanup() {
        program_.reset();
        SessionEvents = nullptr;
    }

    void tellsOfEachEvent() {
        session_.AboveFloor = 2;
        QTest::keyClick(Form1->GOButton, Qt::Key_Return);
        QCOMPARE(session_.Starts.size(), std::size_t(1));
        const session::TrialStart& start = session_.Starts[0];
        QCOMPARE(start.ClientWidth, Form1->ClientWidth());
        QCOMPARE(start.ClientHeight, Form1->ClientHeight());
        QCOMPARE(start.BaseRadius, BaseRadius);
        QCOMPARE(start.LowestOffset, 1 - BaseRadius);
        QCOMPARE(start.CarriedOffset, 0);
        QCOMPARE(start.Screen.Platform, std::string("offscreen"));
        QVERIFY(start.Screen.Dpi > 0);
        // The trial starts where the session says: two pixels above the floor.
        QCOMPARE(RadiusOffset, 3 - BaseRadius);

        Type("nnNmMn");
        const std::vector<Press> pressed = {Press::Smaller, Press::Smaller, Press::Refused,
                                            Press::Larger,  Press::Larger,  Press::Smaller};
        QCOMPARE(session_.Presses, pressed);
        QTest::mouseClick(Form1->ShowButton, Qt::LeftButton);
        QCOMPARE(session_.Shown, std::vector<std::int32_t>{2 - BaseRadius});
        QVERIFY(Form1->GOButton->isVisible());
        Type("nm"); // after Show: nothing to tell
        QCOMPARE(session_.Presses.size(), pressed.size());

        QTest::mouseClick(Form1->GOButton, Qt::LeftButton);
        QCOMPARE(session_.Starts.size(), std::size_t(2));
        QCOMPARE(session_.Starts[1].CarriedOffset, 2 - BaseRadius);
    }

    void theSessionsEndKeepsGoAway() {
        session_.End.SessionComplete = true;
        session_.End.TrialsRecorded = 7;
        QTest::keyClick(Form1->GOButton, Qt::Key_Return);
        QTest::mouseClick(Form1->ShowButton, Qt::LeftButton);
        QVERIFY(Form1->GOButton->isHidden());
        const int exitWidth = Form1->ExitButton->Width(), exitHeight = Form1->ExitButton->Height();
        QVERIFY(ShowsText(exitWidth, 4 * exitHeight,
                          QStringLiteral("セッション終了     記録した試行数 = 7     "
                                         "Exitボタンを押して下さい")));
    }
};

QTEST_MAIN(SessionWindowTest)
#include "session_window_test.moc"
