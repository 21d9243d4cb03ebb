/*
 * Drives the real window with Qt's test input and keeps a small model of it alongside: phase,
 * radius offset and expected picture. Step notes the focus before the event, delivers the event,
 * moves the model on, through Press if a button was pressed, and ends in CheckInvariants. A
 * program is started by the first event that finds none and dropped by Reset, and Form1 is touched
 * only while `program_` is held. A second window kept here plays the other application that takes
 * the keyboard away.
 */
#include "SequenceRunner.h"

#include "tests/support/OffscreenScreens.h"
#include "tests/support/Texts.h"
#include "window/UTalvik.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

SequenceRunner::SequenceRunner() : other_(std::make_unique<QWidget>()) {
    other_->setWindowTitle(QStringLiteral("another application"));
    // The line edit is a child of the other window and is deleted with it; `otherInput_` is only a
    // borrowed pointer.
    otherInput_ = new QLineEdit(other_.get());
    (new QVBoxLayout(other_.get()))->addWidget(otherInput_);
}

SequenceRunner::~SequenceRunner() = default;

// A null `program_` is what marks the gap between runs. The phase and offset are left as they are
// because Start sets them, and the run and trial counts go on.
void SequenceRunner::Reset() {
    program_.reset();
    expected_.reset();
    other_->hide();
}

// The index stays 0 here because a single step does not know its place in a sequence; Play fills
// it in.
std::optional<SequenceFailure> SequenceRunner::Failed(const QString& check, const QString& detail) {
    return SequenceFailure{0, check, detail};
}

// Begins and ends with no program, so the outcome hangs on the events alone and a shortened
// sequence can be replayed the same way. One sequence may span several runs, since a step after an
// exit starts a new program.
std::optional<SequenceFailure> SequenceRunner::Play(const EventSequence& events) {
    Reset();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (auto failure = Step(events[i])) {
            failure->index = static_cast<int>(i);
            Reset();
            return failure;
        }
    }
    Reset();
    return std::nullopt;
}

// False between runs, and the test of `program_` comes first so that Form1 is not read then.
bool SequenceRunner::Away() const {
    return program_ && (Form1->isMinimized() || !Form1->isActiveWindow());
}

// The other window is hidden before the program is created, so that it does not hold on to the
// activation the new form needs. A fresh program must have its focus on GO.
std::optional<SequenceFailure> SequenceRunner::Start() {
    other_->hide();
    ++runs_;
    program_ = std::make_unique<RunningProgram>();
    if (!program_->Started())
        return Failed(QStringLiteral("start"), QStringLiteral("the window never became active"));
    phase_ = Phase::Waiting;
    offset_ = 0;
    expected_.reset();
    return CheckInvariants(Form1->GOButton);
}

QWidget* SequenceRunner::KeyTarget() const {
    if (!Away())
        return QApplication::focusWidget();
    // Typed into whatever else is active, or lost.
    return other_->isActiveWindow() ? otherInput_ : nullptr;
}

void SequenceRunner::Type(const TrialEvent& event) const {
    QWidget* target = KeyTarget();
    if (!target)
        return;
    using K = TrialEvent::Kind;
    switch (event.kind) {
    case K::Tab:
        QTest::keyClick(target, Qt::Key_Tab);
        return;
    case K::Space:
        QTest::keyClick(target, Qt::Key_Space);
        return;
    case K::Enter:
        QTest::keyClick(target, Qt::Key_Return);
        return;
    default:
        break;
    }
    // Printable ASCII goes through keyClick, which takes a plain char. Anything else, such as
    // U+FF2E or Escape, is sent as a hand-made press and release that carry the character as text
    // under an unknown key.
    if (event.character < 0x80 && event.character >= 0x20) {
        QTest::keyClick(target, char(event.character));
    } else {
        const QString text(QChar(event.character));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

QWidget* SequenceRunner::NextTabStop(QWidget* from) const {
    // The buttons in tab order; only the shown, enabled ones take the focus.
    const std::array<QWidget*, 3> order = {Form1->GOButton, Form1->ExitButton, Form1->ShowButton};
    const auto at = std::find(order.begin(), order.end(), from);
    // When `from` is no button, such as the form or null, the search starts at the last entry,
    // index 2, so the first candidate is (2 + 1) % 3 = 0, GO.
    const std::size_t start = at == order.end() ? order.size() - 1 : at - order.begin();
    // The last step comes back to the starting button, so a lone usable button keeps the focus. If
    // none is usable, `from` is returned unchanged.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        QWidget* candidate = order[(start + step) % order.size()];
        if (!candidate->isHidden() && candidate->isEnabled())
            return candidate;
    }
    return from;
}

// A button that held the window's focus gets it back; with the form itself or nothing focused, the
// first usable button in tab order is expected.
QWidget* SequenceRunner::FocusOnReturn(QWidget* windowFocus) const {
    if (windowFocus && windowFocus != Form1)
        return windowFocus;
    return NextTabStop(nullptr);
}

// Changes only the model. The click or key has already been delivered, so the client size and
// canvas read here are those the program has after reacting to it.
void SequenceRunner::Press(TButton* button) {
    if (button == Form1->GOButton) {
        ++trials_;
        phase_ = Phase::Adjusting;
        const QSize client(Form1->ClientWidth(), Form1->ClientHeight());
        const int exitWidth = Form1->ExitButton->Width();
        const stimulus::Layout layout = stimulus::ComputeLayout(client.width(), client.height());
        // The offset carries over from one trial to the next, raised only if the new layout
        // demands it: -40 becomes -24 where the lowest is -24, and 10 stays 10.
        offset_ = std::max(offset_, stimulus::LowestRadiusOffset(layout));
        expected_.emplace(client, Form1->Canvas->Size(), Form1->Canvas->Font.Name, exitWidth,
                          Form1->ExitButton->Height(), offset_);
        // The line is measured on a separate canvas so that the program's own is not disturbed. A
        // text 500 wide and an Exit button 75 wide put Show at 500 + 2 * 75 = 650.
        TCanvas measure;
        measure.Font.Name = Form1->Canvas->Font.Name;
        measure.Font.Height = layout.TextHeight;
        showLeft_ = measure.TextWidth(kInstructionLine) + 2 * exitWidth;
        pressedFocus_ = Form1;
    } else if (button == Form1->ShowButton) {
        phase_ = Phase::Shown;
        expected_->ShowResult(offset_);
        pressedFocus_ = Form1;
    } else {
        ended_ = true;
    }
}

std::optional<SequenceFailure> SequenceRunner::Step(const TrialEvent& event) {
    if (!program_) {
        if (auto failure = Start())
            return failure;
    }
    using K = TrialEvent::Kind;
    // These are read before the event is sent, because the event may move the focus or the
    // activation. Form1->focusWidget() still names the form's focused child while another window
    // is active.
    const bool away = Away();
    QWidget* focus = away ? nullptr : QApplication::focusWidget();
    QWidget* windowFocus = Form1->focusWidget();
    QWidget* expectedFocus = nullptr;
    TButton* pressed = nullptr;
    ended_ = false;
    pressedFocus_ = nullptr;

    switch (event.kind) {
    case K::Character: {
        Type(event);
        const char16_t c = event.character;
        // Letters act only during a trial and with the form itself focused, not a button. N stops
        // at the lowest offset, while M has no upper bound in the model.
        if (!away && focus == Form1 && phase_ == Phase::Adjusting) {
            if (c == u'N' || c == u'n')
                offset_ = std::max(offset_ - 1, stimulus::LowestRadiusOffset(expected_->Layout()));
            if (c == u'M' || c == u'm')
                ++offset_;
            expected_->SetOffset(offset_);
        }
        break;
    }
    case K::Space:
    case K::Enter:
        Type(event);
        // Uses the focus from before the key, since pressing GO or Show moves it to the form. With
        // the form focused, `pressed` stays null.
        if (!away && focus != Form1)
            pressed = qobject_cast<TButton*>(focus);
        break;
    case K::Tab:
        Type(event);
        if (!away)
            expectedFocus = NextTabStop(focus);
        break;
    case K::ClickGO:
    case K::ClickShow:
    case K::ClickExit: {
        TButton* button = event.kind == K::ClickGO     ? Form1->GOButton
                          : event.kind == K::ClickShow ? Form1->ShowButton
                                                       : Form1->ExitButton;
        if (!away && !button->isHidden()) {
            // Read before the click, because clicking Show disables it. A disabled button is
            // clicked all the same, and the model then expects no change.
            const bool enabled = button->isEnabled();
            QTest::mouseClick(button, Qt::LeftButton);
            if (enabled)
                pressed = button;
        }
        break;
    }
    case K::CloseBox:
        Form1->close();
        ended_ = true;
        break;
    case K::Resize:
        if (!away) {
            Form1->showNormal();
            Form1->resize(event.width, event.height);
        }
        break;
    case K::MoveToScreen:
        if (!away)
            MoveToScreen(*Form1, event.x);
        break;
    case K::Minimize:
        Form1->showMinimized();
        // The desktop gives the keyboard to another window; the offscreen
        // platform leaves that to us.
        other_->show();
        other_->activateWindow();
        Settle([this] { return other_->isActiveWindow(); });
        break;
    case K::Restore:
        // Restore acts only on a minimized window and SwitchBack only on one that is inactive but
        // not minimized, so either is a no-op in the other's case.
        if (Form1->isMinimized()) {
            // Clears the minimized flag alone, so a window that was maximized comes back
            // maximized.
            Form1->setWindowState(Form1->windowState() & ~Qt::WindowMinimized);
            Form1->activateWindow();
            Settle([] { return Form1->isActiveWindow(); });
            expectedFocus = FocusOnReturn(windowFocus);
        }
        break;
    case K::Uncover:
        if (!Form1->isMinimized()) {
            QCoreApplication::processEvents();
            if (auto failure = CheckPaint(QRect(event.x, event.y, event.width, event.height)))
                return failure;
        }
        break;
    case K::SwitchAway:
        if (!away) {
            other_->show();
            other_->activateWindow();
            Settle([this] { return other_->isActiveWindow(); });
        }
        break;
    case K::SwitchBack:
        if (away && !Form1->isMinimized()) {
            Form1->activateWindow();
            Settle([] { return Form1->isActiveWindow(); });
            expectedFocus = FocusOnReturn(windowFocus);
        }
        break;
    }
    if (pressed)
        Press(pressed);
    QCoreApplication::processEvents();

    if (ended_) {
        // Visibility must be read before Reset, which destroys the window.
        const bool closed = !Form1->isVisible();
        Reset();
        if (!closed)
            return Failed(QStringLiteral("exit"), QStringLiteral("the window is still shown"));
        return std::nullopt;
    }
    // A pressed button decides the focus ahead of Tab or a return to the window; with neither set,
    // any usable focus passes.
    return CheckInvariants(pressedFocus_ ? pressedFocus_ : expectedFocus);
}
