#pragma once
// Puts pixels of a retained image straight into an X window through shared
// memory: one clip list and one request for any number of changed
// rectangles, nothing copied on our side and no reply to wait for. The
// toolkit's own path copies each rectangle into the window's backing store
// and sends each in a request of its own, which for the hundreds of thin
// rectangles a moving outline changes costs more than drawing them.
#include <QImage>
#include <QRegion>

#include <cstdint>
#include <memory>

class QWindow;
struct xcb_connection_t;

class XShmPresenter {
  public:
    // Null where this cannot serve the window: not an X window, no shared
    // memory with the X server (a remote display), or pixels laid out
    // otherwise than in a 32-bit RGB image.
    static std::unique_ptr<XShmPresenter> For(QWindow& window);
    ~XShmPresenter();
    XShmPresenter(const XShmPresenter&) = delete;
    XShmPresenter& operator=(const XShmPresenter&) = delete;

    // A new RGB32 image whose pixels the X server reads; a null image if
    // shared memory cannot be had.
    QImage NewImage(QSize size);
    // Whether Put can show pixels of `image`.
    bool Serves(const QImage& image) const;
    // Shows `region` of `image`, which it serves, at the same place in the
    // window. The server reads the pixels later: what it shows is what the
    // image holds then, and a later Put shows any later change.
    void Put(const QImage& image, const QRegion& region);
    // The X window it puts into.
    std::uint32_t Window() const { return window_; }

  private:
    struct Segments; // shared with the images, which may outlive this
    struct SharedPixels;
    XShmPresenter(xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth);

    xcb_connection_t* connection_;
    std::uint32_t window_;
    std::uint32_t gc_;
    std::uint8_t depth_;
    std::shared_ptr<Segments> segments_;
};
