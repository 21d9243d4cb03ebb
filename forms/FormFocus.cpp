// Focus rules, as the form style has them: the Tab key walks the tab stops
// that are visible and enabled; hiding or disabling the focused control gives
// the focus to the form itself, where the form's key handler sees the
// keys going down and the characters typed; a click into an inactive window activates it first.
#include "Form.h"

#include "Control.h"
#include "Exceptions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

void TForm::TakeKeyboard() {
    // Presses reach the window before any control: see eventFilter.
    windowHandle()->installEventFilter(this);
    if (!WindowManaged()) {
        // Nobody else gives the window the keyboard.
        raise();
        activateWindow();
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    // A click into a window that is not active activates it before the click
    // acts, as on any desktop. Without a window manager the system learns of
    // it only from us, and its answer (or the news that the window had lost
    // the keyboard) can come after the release, when the click has moved the
    // focus: such news is the click's echo, not a return to the window.
    if (event->type() == QEvent::MouseButtonPress) {
        if (!isActiveWindow())
            QApplication::setActiveWindow(this);
        if (!WindowManaged())
            activateWindow();
        lastPress_.start();
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

WORD VirtualKey(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<WORD>(key);
    switch (key) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        return 0;
    }
}

TShiftState ShiftOf(const QKeyEvent& event, bool repeat) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::ShiftModifier ? ssShift : 0) |
           (modifiers & Qt::AltModifier ? ssAlt : 0) |
           (modifiers & Qt::ControlModifier ? ssCtrl : 0) | (repeat ? ssRepeat : 0);
}

} // namespace

void TForm::keyPressEvent(QKeyEvent* event) {
    // Keys a focused control leaves unused come up here too; the form's
    // handlers see only keys typed while the form itself has the focus.
    event->accept();
    if (!hasFocus())
        return;
    // Qt tells a repeat by the release that comes with it at the same time,
    // and misses it when the press has not yet arrived as it looks; and the
    // server stamps the two apart, a millisecond or more on a busy machine.
    // Nobody presses a key again that soon after letting it go.
    constexpr unsigned long kRepeatWithinMs = 20;
    const bool repeat =
        event->isAutoRepeat() ||
        (event->key() == releasedKey_ && event->timestamp() - releasedAt_ < kRepeatWithinMs);
    if (WORD key = VirtualKey(event->key()); OnKeyDown && key != 0)
        CallHandler([this, &key, event, repeat] { OnKeyDown(this, key, ShiftOf(*event, repeat)); });
    if (!OnKeyPress)
        return;
    for (const QChar typed : event->text()) {
        if (typed.unicode() >= 0x80)
            continue; // not a one-byte character
        char key = static_cast<char>(typed.unicode());
        CallHandler([this, &key] { OnKeyPress(this, key); });
    }
}

void TForm::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    releasedKey_ = event->key();
    releasedAt_ = event->timestamp();
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        if (OnActivate)
            CallHandler([this] { OnActivate(this); });
    }
}

void TForm::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Back from another window with no control focused: the first tab stop.
    // A press into the window has done that already, before it acted.
    constexpr qint64 kClickEchoMs = 1000;
    const bool clickEcho = lastPress_.isValid() && lastPress_.elapsed() < kClickEchoMs;
    if (event->reason() == Qt::ActiveWindowFocusReason && !clickEcho)
        focusNextPrevChild(true);
}

bool TForm::focusNextPrevChild(bool next) {
    const std::vector<TControl*> stops = TabStops(true);
    if (stops.empty())
        return true;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const auto current = std::find_if(stops.begin(), stops.end(), [this](TControl* control) {
        return &control->Widget() == focusWidget();
    });
    std::ptrdiff_t index = next ? 0 : count - 1;
    if (current != stops.end())
        index = ((current - stops.begin()) + (next ? 1 : -1) + count) % count;
    stops[index]->Widget().setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

std::vector<TControl*> TForm::TabStops(bool onlyAvailable) const {
    std::vector<TControl*> stops;
    for (TControl* control : controls_) {
        if (control->TabOrder() >= 0 &&
            (!onlyAvailable || (control->Visible() && control->Enabled())))
            stops.push_back(control);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return stops;
}

void TForm::SetControlVisible(Badge<TControl>, QWidget& control, bool visible) {
    if (!visible)
        Defocus(control);
    control.setVisible(visible);
}

void TForm::SetControlEnabled(Badge<TControl>, QWidget& control, bool enabled) {
    if (!enabled)
        Defocus(control);
    control.setEnabled(enabled);
}

void TForm::Defocus(QWidget& control) {
    // Done before Qt hides or disables the control, which would move the
    // focus on to the next one instead.
    if (focusWidget() == &control || control.isAncestorOf(focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

void TForm::TabOrderChanged(Badge<TControl>) {
    // Qt's own chain decides the focus when the window is first activated.
    const std::vector<TControl*> chain = TabStops(false);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(&chain[i - 1]->Widget(), &chain[i]->Widget());
}
