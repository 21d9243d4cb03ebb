// Whole trials on the real main window, driven as a user would: clicks and
// keys go where the keyboard focus is, and the checks read the window's
// canvas and controls.
#include "forms/Application.h"
#include "stimulus/FigureDrawing.h"
#include "stimulus/Geometry.h"
#include "tests/support/Keys.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Texts.h"
#include "window/UTalvik.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

bool IsBlack(QRgb pixel) {
    return qGray(pixel) < 64;
}

// Whether a black pixel lies within `reach` of (x, y).
bool BlackNear(const QImage& image, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (IsBlack(image.pixel(x + dx, y + dy)))
                return true;
        }
    }
    return false;
}

// Whether the left figure at the current offset is wholly on the canvas:
// drawing it once more over itself must change no pixel.
bool LeftFigureWhole() {
    TCanvas& shown = *Form1->Canvas;
    TCanvas again;
    again.Assign(shown);
    again.Pen = shown.Pen;
    again.Brush = shown.Brush;
    stimulus::Layout layout = stimulus::ComputeLayout(Form1->ClientWidth(), Form1->ClientHeight());
    stimulus::DrawFigure(again, stimulus::LeftFigure(layout, RadiusOffset));
    return again.Image() == shown.Image();
}

} // namespace

class TrialTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RunningProgram> program_;

    // A trial as the user starts it: GO while it has the focus.
    void Go() {
        QCOMPARE(QApplication::focusWidget(), Form1->GOButton);
        Press(Qt::Key_Return);
        QVERIFY(Adjusting);
    }

    void Show() {
        QTest::mouseClick(Form1->ShowButton, Qt::LeftButton);
        QVERIFY(!Adjusting);
    }

  private slots:
    // The program as just started: every unit-level value at zero.
    void init() {
        program_ = std::make_unique<RunningProgram>();
        QVERIFY(program_->Started());
    }

    void cleanup() { program_.reset(); }

    void waitingScreenIgnoresKeys() {
        QVERIFY(Form1->MsgLabel->isVisible());
        QCOMPARE(Form1->MsgLabel->Caption(), kPrompt);
        QCOMPARE(QApplication::focusWidget(), Form1->GOButton);
        QVERIFY(Form1->ShowButton->isHidden());
        QVERIFY(Form1->ExitButton->isVisible());
        QCOMPARE(Form1->size(), QSize(435, 300));

        const QImage before = Form1->Canvas->Image();
        TypeAtFocus(QStringLiteral("NnMm"));
        Form1->setFocus(); // even on the form itself
        TypeAtFocus(QStringLiteral("NnMm"));
        QCOMPARE(RadiusOffset, 0);
        QCOMPARE(Form1->Canvas->Image(), before);
    }

    void goStartsATrial_data() {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("click") << true;
        QTest::newRow("Enter") << false;
    }

    void goStartsATrial() {
        QFETCH(bool, byClick);
        if (byClick)
            QTest::mouseClick(Form1->GOButton, Qt::LeftButton);
        else
            Press(Qt::Key_Return);

        QVERIFY(Adjusting);
        QVERIFY(Form1->isMaximized());
        QCOMPARE(Form1->size(), Form1->screen()->availableGeometry().size() -
                                    (Form1->frameGeometry().size() - Form1->size()));
        const int w = Form1->ClientWidth();
        const int h = Form1->ClientHeight();
        const stimulus::Layout layout = stimulus::ComputeLayout(w, h);
        QCOMPARE(LeftCenterX, layout.LeftCenterX);
        QCOMPARE(RightCenterX, layout.RightCenterX);
        QCOMPARE(CenterY, layout.CenterY);
        QCOMPARE(BaseRadius, layout.BaseRadius);
        QCOMPARE(RadiusOffset, 0);

        // Controls: Exit top-left, Show right after the instruction line.
        const int exitWidth = Form1->ExitButton->Width();
        QVERIFY(Form1->GOButton->isHidden());
        QVERIFY(Form1->MsgLabel->isHidden());
        QCOMPARE(Form1->ExitButton->pos(), QPoint(0, 0));
        QVERIFY(Form1->ShowButton->isVisible() && Form1->ShowButton->isEnabled());
        QCOMPARE(Form1->Canvas->Font.Height, h / 30);
        QCOMPARE(Form1->ShowButton->pos(),
                 QPoint(Form1->Canvas->TextWidth(kInstructionLine) + 2 * exitWidth, 0));
        QCOMPARE(QApplication::focusWidget(), Form1);

        // The scene: white ground, instruction line, both central circles.
        const QImage image = Form1->Canvas->Image();
        QVERIFY(image.width() >= w && image.height() >= h);
        QCOMPARE(image.pixel(w - 1, h - 1), qRgb(255, 255, 255));
        QVERIFY(ShowsText(2 * exitWidth, 0, kInstructionLine));
        const int pen = h / 200;
        QVERIFY(BlackNear(image, RightCenterX, CenterY - BaseRadius, pen));
        QVERIFY(BlackNear(image, LeftCenterX, CenterY + BaseRadius, pen));
        QCOMPARE(image.pixel(RightCenterX, CenterY), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(LeftCenterX, CenterY), qRgb(255, 255, 255));
    }

    // GO lets the window repaint its moved controls before it lays out and
    // draws the figures, so the user sees Exit move at once.
    void goRepaintsTheControlsBeforeDrawing() {
        struct PaintLog : QObject {
            std::vector<std::pair<QPoint, bool>> paints; // Exit's place, Adjusting
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    paints.emplace_back(static_cast<QWidget*>(watched)->pos(), Adjusting);
                return false;
            }
        } log;
        Form1->ExitButton->installEventFilter(&log);
        Go();
        Form1->ExitButton->removeEventFilter(&log);
        const auto movedBeforeDrawing = std::find(log.paints.begin(), log.paints.end(),
                                                  std::pair<QPoint, bool>(QPoint(0, 0), false));
        QVERIFY2(movedBeforeDrawing != log.paints.end(), "Exit was not painted at its new place "
                                                         "before the trial began");
    }

    void keysResizeTheLeftCircle_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("offset");

        QTest::newRow("N") << "N" << -1;
        QTest::newRow("n") << "n" << -1;
        QTest::newRow("M") << "M" << 1;
        QTest::newRow("m") << "m" << 1;
        QTest::newRow("mixed") << "nnnMmN" << -2;
        QTest::newRow("full-width letters") << "ＮＭｎｍ" << 0;
        QTest::newRow("other characters") << "xX 1\r\x1b" << 0;
    }

    void keysResizeTheLeftCircle() {
        QFETCH(QString, keys);
        QFETCH(int, offset);
        Go();
        TypeAtFocus(keys);
        QCOMPARE(RadiusOffset, offset);
        QCOMPARE(QApplication::focusWidget(), Form1);
    }

    // N and M redraw the left circle, the rest of the scene untouched; Show
    // prints both diameters and stops the keys.
    void showPrintsTheDiametersReached_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("offset");
        QTest::newRow("mixed") << "nnnm" << -2;
        QTest::newRow("ten smaller") << "nnnnnnnnnn" << -10;
        QTest::newRow("larger") << "mmm" << 3;
    }

    void showPrintsTheDiametersReached() {
        QFETCH(QString, keys);
        QFETCH(int, offset);
        Go();
        const QImage before = Form1->Canvas->Image();
        const int pen = Form1->ClientHeight() / 200;
        TypeAtFocus(keys);
        QCOMPARE(RadiusOffset, offset);
        const QImage after = Form1->Canvas->Image();
        // The new outline is there, the old one gone where it lay apart;
        // the right figure has not changed at all.
        QVERIFY(BlackNear(after, LeftCenterX - BaseRadius - offset, CenterY, pen));
        if (std::abs(offset) > 2 * pen)
            QVERIFY(!BlackNear(after, LeftCenterX - BaseRadius, CenterY, pen / 2));
        const QRect right(LeftCenterX + 2 * BaseRadius, 0,
                          Form1->ClientWidth() - LeftCenterX - 2 * BaseRadius,
                          Form1->ClientHeight());
        QCOMPARE(after.copy(right), before.copy(right));
        Show();

        const int exitWidth = Form1->ExitButton->Width();
        const int exitHeight = Form1->ExitButton->Height();
        const QString result = ResultLine(2 * (BaseRadius + offset), 2 * BaseRadius);
        QVERIFY(ShowsText(exitWidth, 2 * exitHeight, result));
        // The check tells one space from another.
        QVERIFY(!ShowsText(exitWidth, 2 * exitHeight, QString(result).remove(0, 1)));
        QVERIFY(!ShowsText(
            exitWidth, 2 * exitHeight,
            QString(result).replace(QStringLiteral("     右"), QStringLiteral("    右"))));

        QCOMPARE(Form1->GOButton->pos(), QPoint(0, 4 * exitHeight));
        QVERIFY(Form1->GOButton->isVisible());
        QVERIFY(Form1->ShowButton->isVisible() && !Form1->ShowButton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Form1);

        const QImage shown = Form1->Canvas->Image();
        TypeAtFocus(QStringLiteral("NnMm"));
        QCOMPARE(RadiusOffset, offset);
        QCOMPARE(Form1->Canvas->Image(), shown);
        // Enter while the form holds the focus presses nothing.
        Press(Qt::Key_Return);
        QVERIFY(!Adjusting);
        QVERIFY(Form1->isVisible());
    }

    void secondTrialKeepsTheOffset() {
        Go();
        TypeAtFocus(QStringLiteral("nnn"));
        const QImage adjusted = Form1->Canvas->Image();
        Show();
        QTest::mouseClick(Form1->GOButton, Qt::LeftButton);
        QVERIFY(Adjusting);
        QCOMPARE(RadiusOffset, -3);
        QCOMPARE(Form1->Canvas->Image(), adjusted);
    }

    // From the form, Tab walks the available stops forwards from the first
    // and Shift+Tab backwards from the last; Space on Exit ends the program.
    void tabWalksTheStopsAndSpaceOnExitEnds_data() {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    void tabWalksTheStopsAndSpaceOnExitEnds() {
        QFETCH(bool, backwards);
        const Qt::KeyboardModifiers modifiers = backwards ? Qt::ShiftModifier : Qt::NoModifier;
        auto tab = [modifiers] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        };
        QWidget* const first = backwards ? Form1->ShowButton : Form1->ExitButton;
        QWidget* const second = backwards ? Form1->ExitButton : Form1->ShowButton;
        Go();
        tab();
        QCOMPARE(QApplication::focusWidget(), first);
        TypeAtFocus(QStringLiteral("nN"));
        QCOMPARE(RadiusOffset, 0);
        tab();
        QCOMPARE(QApplication::focusWidget(), second);
        tab();
        QCOMPARE(QApplication::focusWidget(), first);
        if (first != Form1->ExitButton)
            tab();
        QCOMPARE(QApplication::focusWidget(), Form1->ExitButton);
        TypeAtFocus(QStringLiteral(" "));
        QVERIFY(!Form1->isVisible());
    }

    void comingBackFocusesTheFirstTabStop() {
        Go();
        TypeAtFocus(QStringLiteral("nn"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), Form1->ExitButton);
        // Activation is raised only once: the offset was not reset.
        QCOMPARE(RadiusOffset, -2);
    }

    void leftRadiusNeverGoesBelowOnePixel() {
        Go();
        TypeAtFocus(QString(BaseRadius + 5, u'n'));
        QCOMPARE(BaseRadius + RadiusOffset, 1);
        QVERIFY(BlackNear(Form1->Canvas->Image(), LeftCenterX, CenterY, 1));
        Show();
        QVERIFY(ShowsText(Form1->ExitButton->Width(), 2 * Form1->ExitButton->Height(),
                          ResultLine(2, 2 * BaseRadius)));

        // An offset left from a larger screen starts the next trial at one pixel.
        RadiusOffset = -BaseRadius - 7;
        QTest::mouseClick(Form1->GOButton, Qt::LeftButton);
        QCOMPARE(BaseRadius + RadiusOffset, 1);
        QVERIFY(LeftFigureWhole());
        TypeAtFocus(QStringLiteral("m"));
        QCOMPARE(BaseRadius + RadiusOffset, 2);
    }

    void repaintShowsTheSceneAsLeft() {
        Go();
        TypeAtFocus(QStringLiteral("mm"));
        const QImage painted = Form1->grab().toImage();
        const QRect below(0, Form1->ExitButton->Height(), Form1->ClientWidth(),
                          Form1->ClientHeight() - Form1->ExitButton->Height());
        QCOMPARE(painted.convertToFormat(QImage::Format_RGB32).copy(below),
                 Form1->Canvas->Image().copy(below));
    }

    void closingTheWindowEndsTheLoop() {
        bool timedOut = false;
        QTimer::singleShot(0, Form1, [] { Form1->close(); }); // as the close box does
        QTimer::singleShot(5000, [&timedOut] {
            timedOut = true;
            QApplication::quit();
        });
        Application->Run();
        QVERIFY(!timedOut);
        QVERIFY(!Form1->isVisible());
    }
};

QTEST_MAIN(TrialTest)
#include "trial_test.moc"
