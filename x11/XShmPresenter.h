#pragma once
// Puts pixels of a retained image straight into an X window through shared
// memory: one clip list and one request for any number of changed
// rectangles, nothing copied on our side and no reply to wait for. The
// backing store copies each rectangle into an image of its own and sends
// each in a request of its own, which for the hundreds of thin rectangles a
// moving outline changes costs more than drawing them. The window is the
// canvas's own (CanvasWindow), which Qt never paints: what lies under the
// controls, and everything until the canvas has shared pixels, still goes
// through the backing store.
#include "OwedRegion.h"
#include "forms/Presenter.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class CanvasWindow;
class ExposeWatch;
class QWidget;
class QWindow;
struct xcb_connection_t;

class XShmPresenter final : public Presenter {
  public:
    // A presenter for `form`'s canvas, with `backingStore` for what it
    // cannot put itself; `backingStore` alone where this cannot serve the
    // window: not an X window, no shared memory with the X server (a remote
    // display), no shaped windows, or pixels laid out otherwise than in a
    // 32-bit RGB image.
    static std::unique_ptr<Presenter> For(QWidget& form, std::unique_ptr<Presenter> backingStore);
    ~XShmPresenter() override;
    XShmPresenter(const XShmPresenter&) = delete;
    XShmPresenter& operator=(const XShmPresenter&) = delete;

    // A null image if shared memory cannot be had.
    QImage NewPixels(QSize size) override;
    // The server reads the pixels later: what it shows is what the image
    // holds then, and a later Show shows any later change.
    void Show(const QImage& image, const QRegion& region) override;
    // A few thousand pixels, as a press at any screen size changes, go to
    // the server as points in the window, drawn in their colors, rather
    // than as rows for it to read from the shared pixels: the program and
    // the server no longer pass those rows' cache lines to each other.
    void ShowPainted(const QImage& image, const QRegion& region,
                     const PaintedPoints& painted) override;
    bool DrawsPoints() const override { return true; }
    // Put is on the screen once the server reads it; a Show that went to
    // the backing store for want of a window to put it in is painted now.
    // What lies under the controls waits for Qt's next pass, with them.
    void ShowNow() override;
    // The backing store's part goes out on the same connection as the
    // puts: one round trip covers both.
    void WaitShown() override;
    // The form's paint event, under the controls: paints into the backing
    // store.
    void Paint(QPainter& painter, const QImage& image, const QRegion& region) override;

  private:
    struct Segments; // shared with the images, which may outlive this
    struct SharedPixels;
    XShmPresenter(xcb_connection_t* connection, QWidget& form, std::uint8_t depth,
                  std::unique_ptr<Presenter> backingStore);
    // Whether Put can show pixels of `image` in the window as it is now.
    bool Serves(const QImage& image) const;
    // The canvas window's paint event (shown, resized) and the end of a
    // series of its exposures: puts what the server owes of `region` from
    // the image last shown, while its pixels are still ours. Qt paints a
    // window it shows or resizes, and the server exposes it, though a put
    // that followed showed it already: at GO that was the whole screen,
    // twice more.
    void PutShown(const QRegion& region);
    void Put(const QImage& image, const QRegion& region);
    // Draws `painted` in the window, within `box`.
    void DrawPoints(const PaintedPoints& painted, const QRect& box);

    xcb_connection_t* connection_;
    QPointer<CanvasWindow> canvasWindow_; // gone with the form
    std::uint32_t xWindow_;               // made before window_ is asked for
    QPointer<QWindow> window_;            // gone with its widget's native window
    std::uint32_t gc_;
    std::uint32_t pointGc_;
    std::uint32_t pointsPerRequest_;
    std::uint8_t depth_;
    std::shared_ptr<Segments> segments_;
    std::unique_ptr<Presenter> backingStore_;
    OwedRegion owed_;
    std::unique_ptr<ExposeWatch> exposures_;
    QImage shown_;           // a view of the pixels last shown, not a share in them
    bool delegated_ = false; // the last Show went through the backing store
};
