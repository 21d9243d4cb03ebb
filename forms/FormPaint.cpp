// The paint path. Once per pass of the event loop the form pulls what
// changed from its canvas, as Qt's scribble example pulls its dirty
// rectangle from its image, and hands it to the presenter; the paint event
// paints from the canvas through the presenter too.
#include "Form.h"

#include "BackingStorePresenter.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace {

// Asks a form to write its canvas's deferred drawing, once per pass of the
// event loop however many key presses that pass delivers.
const QEvent::Type kFlushCanvas = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

void TForm::DeferFlush() {
    if (!flushPosted_) {
        flushPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(kFlushCanvas), Qt::LowEventPriority);
    }
}

bool TForm::event(QEvent* event) {
    if (event->type() == kFlushCanvas) {
        flushPosted_ = false;
        Present(canvas_.Flush());
        return true;
    }
    // The canvas goes to the presenter before Qt paints: a presenter of its
    // own shows it without waiting for Qt to paint the controls over it.
    if (event->type() == QEvent::UpdateRequest)
        Present(canvas_.Flush());
    return QWidget::event(event);
}

void TForm::Update() {
    UsePresenter(); // the canvas's pixels come from it
    // The canvas is the window's own surface. Blank, it has no pixels to
    // show yet: what awaits repainting is the ground.
    if (canvas_.Blank())
        canvas_.Image();
    Present(canvas_.Flush());
    presenter_->ShowNow();
}

void TForm::UpdateDrawn() {
    Update();
    presenter_->WaitShown();
}

void TForm::PaintControls() {
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void TForm::UsePresenter() {
    QWindow* window = windowHandle();
    if (!window || window->winId() == presentedWindow_)
        return;
    presentedWindow_ = window->winId();
    presenter_ = platform::NewPresenter(*this, std::make_unique<BackingStorePresenter>(*this));
    canvas_.NotePainted = presenter_->DrawsPoints();
}

void TForm::Present(const QRegion& changed) {
    if (changed.isEmpty())
        return;
    if (canvas_.Blank()) { // the ground alone, which any presenter leaves to Qt
        presenter_->Show(QImage(), changed);
        return;
    }
    UsePresenter();
    if (const PaintedPoints* painted = canvas_.Painted())
        presenter_->ShowPainted(canvas_.Image(), changed, *painted);
    else
        presenter_->Show(canvas_.Image(), changed);
}

void TForm::paintEvent(QPaintEvent* event) {
    // Once the frame this paints is flushed, unless the presenter for this
    // window is in use already.
    if (presentedWindow_ != winId())
        QTimer::singleShot(0, this, &TForm::UsePresenter);
    QPainter painter(this);
    if (canvas_.Blank()) { // the window as it opens: nothing drawn yet
        const QColor ground = ToQColor(canvas_.Ground());
        for (const QRect& dirty : event->region())
            painter.fillRect(dirty, ground);
        return;
    }
    presenter_->Paint(painter, canvas_.Image(), event->region());
}

void TForm::resizeEvent(QResizeEvent* event) {
    // The window's backing store is Qt's to size: it repaints the whole
    // window after a resize only when it sees the change itself.
    canvas_.Resize(event->size());
    QWidget::resizeEvent(event);
}
