// The paint path: the canvas's changes reach the window as Qt's scribble
// example paints, each dirty rectangle copied from the canvas, or on X
// straight from the canvas's own pixels; drawing deferred by the handlers is
// written once per pass of the event loop.
#include "Form.h"

#include "x11/XShmPresenter.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cstring>

namespace {

// Where the window's surface is an image of the canvas's pixel layout under
// the window's origin (Qt's X11 and offscreen surfaces), copies the dirty
// rows of `canvas` straight into it and returns true. A press changes a few
// hundred thin rectangles along the outlines; QPainter::drawImage sets up
// each one at a cost that outweighs its pixels: bench/run.sh, on an idle
// machine, measured one press at 177 us (3840 x 2160) and 565 us
// (7680 x 4320) with drawImage alone, and 135 us and 285 us with this copy.
bool CopyRowsToSurface(QPainter& painter, const QImage& canvas, const QRegion& dirty) {
    QPaintEngine* engine = painter.paintEngine();
    auto* surface = engine ? dynamic_cast<QImage*>(engine->paintDevice()) : nullptr;
    if (!surface || !painter.deviceTransform().isIdentity() || surface->depth() != 32 ||
        surface->devicePixelRatio() != 1 ||
        (surface->format() != QImage::Format_RGB32 &&
         surface->format() != QImage::Format_ARGB32_Premultiplied &&
         surface->format() != QImage::Format_ARGB32))
        return false;
    // The painter has the surface to itself: bits() makes no copy here.
    uchar* bits = surface->bits();
    const qsizetype stride = surface->bytesPerLine();
    const QRect bounds = surface->rect() & canvas.rect();
    // Our own pixels are opaque: each is the same 32 bits in any of these.
    for (const QRect& r : dirty) {
        const QRect rect = r & bounds;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memcpy(bits + y * stride + rect.left() * 4,
                        canvas.constScanLine(y) + rect.left() * 4, std::size_t(rect.width()) * 4);
    }
    return true;
}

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
        canvas_.Flush();
        return true;
    }
    return QWidget::event(event);
}

void TForm::Update() {
    canvas_.Flush();
    // What awaits painting is posted to the window as one request: deliver
    // it now. Painting the whole window instead would cost a full-screen
    // copy when little or nothing awaits.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void TForm::UsePresenter() {
    QWindow* window = windowHandle();
    if (!window || (presenter_ && presenter_->Window() == window->winId()))
        return;
    presenter_ = XShmPresenter::For(*window);
    if (presenter_)
        canvas_.NewPixels = [presenter = presenter_.get()](QSize size) {
            return presenter->NewImage(size);
        };
    else
        canvas_.NewPixels = nullptr;
}

void TForm::Present(const QRegion& changed) {
    QWindow* window = windowHandle();
    // A window not on screen learns of it when shown, from the toolkit.
    if (!presenter_ || !window || !window->isExposed() || presenter_->Window() != window->winId() ||
        canvas_.Plain() || !presenter_->Serves(canvas_.Image())) {
        update(changed);
        return;
    }
    // The controls are drawn over the canvas by the toolkit alone.
    QRegion controls;
    for (QObject* child : children())
        if (auto* control = qobject_cast<QWidget*>(child); control && control->isVisible())
            controls += control->geometry();
    QRegion direct = changed;
    if (controls.boundingRect().intersects(changed.boundingRect())) {
        update(changed & controls);
        direct -= controls;
    }
    presenter_->Put(canvas_.Image(), direct);
    staleInStore_ |= direct.boundingRect();
}

void TForm::RefreshStore() {
    if (!staleInStore_.isEmpty()) {
        update(staleInStore_);
        staleInStore_ = QRect();
    }
}

void TForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (canvas_.Plain()) { // the window as it opens: nothing drawn yet
        const QColor ground = ToQColor(canvas_.Ground());
        for (const QRect& dirty : event->region())
            painter.fillRect(dirty, ground);
        return;
    }
    const QImage& image = canvas_.Image();
    if (CopyRowsToSurface(painter, image, event->region()))
        return;
    for (const QRect& dirty : event->region())
        painter.drawImage(dirty, image, dirty);
}

void TForm::resizeEvent(QResizeEvent* event) {
    // The window's own surface is Qt's to size: it repaints the whole window
    // after a resize only when it sees the change itself.
    canvas_.Resize(event->size());
    QWidget::resizeEvent(event);
}
