#pragma once
// Puts pixels of a retained image straight into an X window through shared
// memory: one clip list and one request for any number of changed
// rectangles, nothing copied on our side and no reply to wait for. The
// backing store copies each rectangle into an image of its own and sends
// each in a request of its own, which for the hundreds of thin rectangles a
// moving outline changes costs more than drawing them. What Qt
// draws over the image (the controls), and everything while the window is
// not exposed, still goes through the backing store, which is told on
// Expose of what went past it.
#include "forms/Presenter.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QWindow;
struct xcb_connection_t;

class XShmPresenter final : public Presenter, public QObject {
  public:
    // What Qt draws over the window's image.
    using CoveredRegion = std::function<QRegion()>;
    // A presenter for `window`, with `backingStore` for what it cannot put
    // itself; `backingStore` alone where this cannot serve the window: not
    // an X window, no shared memory with the X server (a remote display),
    // or pixels laid out otherwise than in a 32-bit RGB image.
    static std::unique_ptr<Presenter> For(QWindow& window, std::unique_ptr<Presenter> backingStore,
                                          CoveredRegion covered);
    ~XShmPresenter() override;
    XShmPresenter(const XShmPresenter&) = delete;
    XShmPresenter& operator=(const XShmPresenter&) = delete;

    // A null image if shared memory cannot be had.
    QImage NewPixels(QSize size) override;
    // The server reads the pixels later: what it shows is what the image
    // holds then, and a later Show shows any later change.
    void Show(const QImage& image, const QRegion& region) override;
    // Put is on the screen once the server reads it; a Show that went to
    // the backing store for want of a window to put it in is painted now.
    // What lies under the controls waits for Qt's next pass, with them.
    void ShowNow() override;
    // Paints into the backing store, which then holds `region` too.
    void Paint(QPainter& painter, const QImage& image, const QRegion& region) override;

  protected:
    // Expose: the backing store shows its own copy of the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Segments; // shared with the images, which may outlive this
    struct SharedPixels;
    XShmPresenter(xcb_connection_t* connection, QWindow& window, std::uint8_t depth,
                  std::unique_ptr<Presenter> backingStore, CoveredRegion covered);
    // Whether Put can show pixels of `image` in the window as it is now.
    bool Serves(const QImage& image) const;
    void Put(const QImage& image, const QRegion& region);

    xcb_connection_t* connection_;
    QPointer<QWindow> window_; // gone with its widget's native window
    std::uint32_t xWindow_;
    std::uint32_t gc_;
    std::uint8_t depth_;
    std::shared_ptr<Segments> segments_;
    std::unique_ptr<Presenter> backingStore_;
    CoveredRegion covered_;
    QRegion unseenByBackingStore_; // put straight, not yet in the backing store
    bool delegated_ = false;       // the last Show went through the backing store
};
