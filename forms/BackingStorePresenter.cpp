#include "BackingStorePresenter.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cstring>

namespace {

// Where the backing store is an image of the canvas's pixel layout under
// the window's origin (Qt's X11 and offscreen backing stores), copies the
// dirty rows of `image` straight into it and returns true. A key press
// changes a few hundred thin rectangles along the outlines, and
// QPainter::drawImage sets up each one at a cost that outweighs its pixels.
bool CopyRowsToBackingStore(QPainter& painter, const QImage& image, const QRegion& dirty) {
    QPaintEngine* engine = painter.paintEngine();
    auto* store = engine ? dynamic_cast<QImage*>(engine->paintDevice()) : nullptr;
    if (!store || !painter.deviceTransform().isIdentity() || store->depth() != 32 ||
        store->devicePixelRatio() != 1 ||
        (store->format() != QImage::Format_RGB32 &&
         store->format() != QImage::Format_ARGB32_Premultiplied &&
         store->format() != QImage::Format_ARGB32))
        return false;
    // The painter has the backing store to itself: bits() makes no copy here.
    uchar* bits = store->bits();
    const qsizetype stride = store->bytesPerLine();
    const QRect bounds = store->rect() & image.rect();
    // Our own pixels are opaque: each is the same 32 bits in any of these.
    for (const QRect& r : dirty) {
        const QRect rect = r & bounds;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memcpy(bits + y * stride + rect.left() * 4,
                        image.constScanLine(y) + rect.left() * 4, std::size_t(rect.width()) * 4);
    }
    return true;
}

} // namespace

void BackingStorePresenter::Show(const QImage&, const QRegion& region) {
    window_.update(region);
}

void BackingStorePresenter::ShowNow() {
    QCoreApplication::sendPostedEvents(&window_, QEvent::UpdateRequest);
}

void BackingStorePresenter::WaitShown() {
    ShowNow(); // a repaint still posted has not reached the window system
    platform::AwaitDrawn();
}

void BackingStorePresenter::Paint(QPainter& painter, const QImage& image, const QRegion& region) {
    if (CopyRowsToBackingStore(painter, image, region))
        return;
    for (const QRect& dirty : region)
        painter.drawImage(dirty, image, dirty);
}
