// The window in a forced-choice session, in-process with a session that
// only notes what it is told: the arrow keys and the two buttons answer,
// the keyboard's repeats of a held key (as Qt marks them, and as the
// server's times tell them) do not, nor N, M or any key between trials; the
// blank gives way to the next trial with no GO, and the pause waits for GO.
#include "session/ChoiceEvents.h"
#include "tests/support/RunningProgram.h"
#include "window/UTalvik.h"

#include <QtTest>

#include <memory>
#include <vector>

using stimulus::Side;

namespace {

class NotingChoices : public session::ChoiceEvents {
  public:
    std::vector<session::TrialStart> Starts;
    std::vector<Side> Answers;
    session::ChoiceTiming Timing_{50, 0, 0};
    int Trials = 100;

    session::ChoiceTiming Timing() const override { return Timing_; }
    session::ChoiceStart ChoiceStarted(const session::TrialStart& start) override {
        Starts.push_back(start);
        return {static_cast<std::int32_t>(Starts.size()), {}};
    }
    session::TrialEnd Answered(Side larger, std::optional<std::int64_t>) override {
        Answers.push_back(larger);
        session::TrialEnd end;
        end.TrialsRecorded = static_cast<int>(Answers.size());
        end.SessionComplete = end.TrialsRecorded >= Trials;
        return end;
    }
};

// A key going down as the server sends it, at `time` on its clock.
void KeyDown(Qt::Key key, unsigned long time, bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    event.setTimestamp(time);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

void KeyUp(Qt::Key key, unsigned long time) {
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    event.setTimestamp(time);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

} // namespace

class ChoiceWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RunningProgram> program_;
    NotingChoices session_;

    // The next trial drawn once the blank is over.
    bool NextTrial() {
        const std::size_t started = session_.Starts.size();
        return QTest::qWaitFor([&] { return session_.Starts.size() > started; }, 2000);
    }

  private slots:
    void init() {
        session_ = NotingChoices{};
        ChoiceSessionEvents = &session_;
        program_ = std::make_unique<RunningProgram>();
        QVERIFY(program_->Started());
        QTest::keyClick(Form1->GOButton, Qt::Key_Return);
        QCOMPARE(session_.Starts.size(), std::size_t(1));
    }
    void cleanup() {
        program_.reset();
        ChoiceSessionEvents = nullptr;
    }

    void answersByKeysAndButtons() {
        QCOMPARE(RadiusOffset, 1); // where the session put the test
        QVERIFY(Form1->LeftButton->isVisible() && Form1->RightButton->isVisible());
        QVERIFY(Form1->ShowButton->isHidden() && Form1->GOButton->isHidden());
        QTest::keyClicks(QApplication::focusWidget(), "nNmM");
        QCOMPARE(RadiusOffset, 1);
        KeyDown(Qt::Key_Left, 1000);
        QCOMPARE(session_.Answers, std::vector<Side>{Side::Left});
        QVERIFY(Form1->LeftButton->isHidden());
        KeyDown(Qt::Key_Right, 1010); // in the blank: no answer
        QCOMPARE(session_.Answers.size(), std::size_t(1));
        QVERIFY(NextTrial());
        QCOMPARE(RadiusOffset, 2);
        QTest::mouseClick(Form1->RightButton, Qt::LeftButton);
        QVERIFY(NextTrial());
        QTest::mouseClick(Form1->LeftButton, Qt::LeftButton);
        const std::vector<Side> answered = {Side::Left, Side::Right, Side::Left};
        QCOMPARE(session_.Answers, answered);
        QCOMPARE(session_.Starts.size(), std::size_t(3)); // no GO between
    }

    void aKeyHeldDownAnswersOnce() {
        KeyDown(Qt::Key_Left, 1000);
        QVERIFY(NextTrial());
        // Qt's own mark of a repeat, and repeats it missed: the release and
        // the press at the same time on the server's clock, or a few
        // milliseconds apart on a busy one.
        KeyDown(Qt::Key_Left, 1700, true);
        KeyUp(Qt::Key_Left, 1740);
        KeyDown(Qt::Key_Left, 1740);
        KeyUp(Qt::Key_Left, 1780);
        KeyDown(Qt::Key_Left, 1783);
        QCOMPARE(session_.Answers.size(), std::size_t(1));
        KeyUp(Qt::Key_Left, 1800);
        KeyDown(Qt::Key_Right, 1900); // a press of its own
        QCOMPARE(session_.Answers, (std::vector<Side>{Side::Left, Side::Right}));
    }

    void thePauseWaitsForGoAndTheEndStays() {
        cleanup();
        session_ = NotingChoices{};
        session_.Timing_.BreakEvery = 2;
        session_.Trials = 3;
        ChoiceSessionEvents = &session_;
        program_ = std::make_unique<RunningProgram>();
        QVERIFY(program_->Started());
        QTest::keyClick(Form1->GOButton, Qt::Key_Return);
        KeyDown(Qt::Key_Left, 100);
        QVERIFY(NextTrial());
        KeyDown(Qt::Key_Right, 200);
        QVERIFY(Form1->GOButton->isVisible());
        QVERIFY(!NextTrial()); // the pause lasts
        KeyDown(Qt::Key_Left, 300);
        QCOMPARE(session_.Answers.size(), std::size_t(2));
        QTest::mouseClick(Form1->GOButton, Qt::LeftButton);
        QCOMPARE(session_.Starts.size(), std::size_t(3));
        KeyDown(Qt::Key_Left, 400);
        QVERIFY(Form1->GOButton->isHidden());
        QVERIFY(!NextTrial()); // the session's end
        const int exitWidth = Form1->ExitButton->Width(), exitHeight = Form1->ExitButton->Height();
        QVERIFY(ShowsText(exitWidth, 4 * exitHeight,
                          QStringLiteral("セッション終了     記録した試行数 = 3     "
                                         "Exitボタンを押して下さい")));
    }
};

QTEST_MAIN(ChoiceWindowTest)
#include "choice_window_test.moc"
