#pragma once
// How a window's retained image reaches the screen. The form draws into an
// image, asks its presenter for that image's pixels, and hands it each
// changed region; which presenter a window gets is the platform's
// choice (platform/Platform.h).
#include <QImage>
#include <QRegion>

class PaintedPoints;
class QPainter;

class Presenter {
  public:
    virtual ~Presenter() = default;

    // Pixels for a new RGB32 image of `size` that this presenter shows best;
    // a null image when any will do.
    virtual QImage NewPixels(QSize size) = 0;
    // Shows `region` of `image` at the same place in the window; a null
    // image while nothing is drawn yet.
    virtual void Show(const QImage& image, const QRegion& region) = 0;
    // Whether this presenter's window system draws points itself, so that
    // ShowPainted is worth the noting of each pixel written.
    virtual bool DrawsPoints() const { return false; }
    // The same as Show, where `painted` holds every pixel of `region` that
    // changed since the last Show, with its color: sent, they spare the
    // window system the reading of the image.
    virtual void ShowPainted(const QImage& image, const QRegion& region, const PaintedPoints&) {
        Show(image, region);
    }
    // Brings what Show was given to the screen before it returns.
    virtual void ShowNow() = 0;
    // As ShowNow, and returns once the window system has drawn it, as far
    // as it tells: a timed exposure counts from there. Costs a round trip
    // to the window system where there is one.
    virtual void WaitShown() = 0;
    // The window's paint event: paints `region` of `image` with `painter`.
    virtual void Paint(QPainter& painter, const QImage& image, const QRegion& region) = 0;
};
