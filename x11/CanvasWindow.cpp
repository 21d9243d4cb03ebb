#include "CanvasWindow.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPaintEvent>

CanvasWindow::CanvasWindow(QWidget& form, PutRegion put) : QWidget(&form), put_(std::move(put)) {
    // Opaque and without a background: Qt clears nothing before the put,
    // and leaves the area under it out of its own painting and flushing.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The controls stay alien, painted into the form's own window, which
    // shows through the holes. Qt would otherwise make every sibling of a
    // native child native too, and each move, show or hide of a control
    // would then cost a round trip to the server (a dozen at GO).
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setAttribute(Qt::WA_NativeWindow);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(form.rect());
    lower();
    form.installEventFilter(this);
    for (QObject* control : form.children())
        if (control != this)
            control->installEventFilter(this);
    Reshape();
}

QRegion CanvasWindow::Controls() const {
    QRegion controls;
    for (QObject* child : parentWidget()->children())
        if (auto* control = qobject_cast<QWidget*>(child);
            control && control != this && !control->isHidden())
            controls += control->geometry();
    return controls;
}

void CanvasWindow::paintEvent(QPaintEvent* event) {
    put_(event->region());
}

bool CanvasWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        // The new size comes first, since Reshape starts from rect(). A removed child also gets
        // that far, which closes its hole.
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        else if (event->type() != QEvent::ChildRemoved)
            return false;
        Reshape();
        // Watching only: the event goes on to its receiver.
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        Reshape();
        break;
    default:
        break;
    }
    return false;
}

void CanvasWindow::Reshape() {
    const QRegion shape = QRegion(rect()) - Controls();
    // Many events leave the shape as it was, and the mask is then not set again.
    if (shape != mask())
        setMask(shape);
}
