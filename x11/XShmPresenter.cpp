#include "XShmPresenter.h"

#include "CanvasWindow.h"
#include "ExposeWatch.h"
#include "Populate.h"
#include "ServerDone.h"
#include "raster/PaintedPoints.h"

#include <QGuiApplication>
#include <QWindow>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Segments go to the server as file descriptors, which only a local socket
// carries.
bool OnLocalSocket(xcb_connection_t* connection) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr*>(&address),
                       &length) == 0 &&
           address.ss_family == AF_UNIX;
}

bool TakesDescriptors(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present)
        return false;
    Reply<xcb_shm_query_version_reply_t> version(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr),
        &std::free);
    return version && (version->major_version > 1 ||
                       (version->major_version == 1 && version->minor_version >= 2));
}

// The controls show through holes in the canvas window's shape.
bool Shapes(xcb_connection_t* connection) {
    static const char name[] = "SHAPE";
    Reply<xcb_query_extension_reply_t> shape(
        xcb_query_extension_reply(connection,
                                  xcb_query_extension(connection, sizeof name - 1, name), nullptr),
        &std::free);
    return shape && shape->present;
}

// Whether a window of `visual` and `depth` lays its pixels out as an RGB32
// QImage does on this machine.
bool SameLayout(const xcb_setup_t* setup, xcb_visualid_t visual, std::uint8_t depth) {
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST ||
        QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return false;
    bool thirtyTwoBits = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth)
            thirtyTwoBits = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!thirtyTwoBits)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                           v.data->blue_mask == 0xff;
    return false;
}

} // namespace

struct XShmPresenter::Segments {
    xcb_connection_t* connection = nullptr; // none once the presenter is gone
    std::vector<std::pair<const uchar*, xcb_shm_seg_t>> attached;

    auto Find(const uchar* bits) const {
        return std::find_if(attached.begin(), attached.end(),
                            [bits](const auto& a) { return a.first == bits; });
    }
    xcb_shm_seg_t Of(const uchar* bits) const {
        const auto found = Find(bits);
        return found == attached.end() ? 0 : found->second;
    }
    void Detach(const uchar* bits) {
        const auto found = Find(bits);
        if (found == attached.end())
            return;
        if (connection)
            xcb_shm_detach(connection, found->second);
        attached.erase(found);
    }
};

// What an image of shared pixels releases when the last copy of it goes.
struct XShmPresenter::SharedPixels {
    std::shared_ptr<Segments> segments;
    uchar* memory;
    std::size_t bytes;
};

std::unique_ptr<Presenter> XShmPresenter::For(QWidget& form,
                                              std::unique_ptr<Presenter> backingStore) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* window = form.windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection() ||
        !window || window->devicePixelRatio() != 1)
        return backingStore;
    xcb_connection_t* connection = x11->connection();
    if (!OnLocalSocket(connection) || !TakesDescriptors(connection) || !Shapes(connection))
        return backingStore;
    // The canvas window takes its parent's visual and depth.
    const auto id = static_cast<xcb_window_t>(window->winId());
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                        nullptr),
        &std::free);
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!attributes || !geometry ||
        !SameLayout(xcb_get_setup(connection), attributes->visual, geometry->depth))
        return backingStore;
    return std::unique_ptr<Presenter>(
        new XShmPresenter(connection, form, geometry->depth, std::move(backingStore)));
}

XShmPresenter::XShmPresenter(xcb_connection_t* connection, QWidget& form, std::uint8_t depth,
                             std::unique_ptr<Presenter> backingStore)
    : connection_(connection),
      canvasWindow_(new CanvasWindow(form, [this](const QRegion& r) { PutShown(r); })),
      xWindow_(std::uint32_t(canvasWindow_->winId())), window_(canvasWindow_->windowHandle()),
      gc_(xcb_generate_id(connection)), pointGc_(xcb_generate_id(connection)),
      // A request's length counts four-byte words, three of them its head.
      pointsPerRequest_(std::min<std::uint32_t>(xcb_get_maximum_request_length(connection) - 3,
                                                PaintedPoints::kMost)),
      depth_(depth), segments_(std::make_shared<Segments>()),
      backingStore_(std::move(backingStore)),
      exposures_(std::make_unique<ExposeWatch>(
          xWindow_, [this](std::uint32_t sequence, const QRect& area, bool more) {
              owed_.Exposed(sequence, area);
              if (!more)
                  PutShown(shown_.rect());
          })) {
    segments_->connection = connection;
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, gc_, xWindow_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    xcb_create_gc(connection_, pointGc_, xWindow_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

XShmPresenter::~XShmPresenter() {
    for (const auto& [bits, segment] : segments_->attached)
        xcb_shm_detach(connection_, segment);
    segments_->attached.clear();
    segments_->connection = nullptr;
    xcb_free_gc(connection_, gc_);
    xcb_free_gc(connection_, pointGc_);
    xcb_flush(connection_);
    delete canvasWindow_.data();
}

QImage XShmPresenter::NewPixels(QSize size) {
    // The pixels last shown are about to go.
    shown_ = QImage();
    const qsizetype stride = qsizetype(size.width()) * 4;
    const auto bytes = std::size_t(stride) * std::size_t(std::max(0, size.height()));
    // The protocol's coordinates are 16 bits wide.
    if (size.isEmpty() || size.width() > 32767 || size.height() > 32767)
        return {};
    const int fd = memfd_create("ptalvik-canvas", MFD_CLOEXEC);
    if (fd < 0)
        return {};
    void* memory = ftruncate(fd, off_t(bytes)) == 0
                       ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(fd);
        return {};
    }
    // A press touches a few pixels on each of a thousand rows or more, each
    // row on a page of its own: in small pages that is a thousand walks of
    // the page tables. Where the system gives shared memory huge pages on
    // request, ask, before the pages are made.
    madvise(memory, bytes, MADV_HUGEPAGE);
    // Its pages made at once, several at a time: a fault per page on first
    // touch costs more than the drawing, most of all where page tables are
    // virtualized.
    PopulateWritable(memory, bytes);
    // The descriptor goes to the server, which maps the pages too; xcb
    // closes our copy once it is sent.
    const xcb_shm_seg_t segment = xcb_generate_id(connection_);
    Reply<xcb_generic_error_t> error(
        xcb_request_check(connection_,
                          xcb_shm_attach_fd_checked(connection_, segment, fd, /*read_only=*/1)),
        &std::free);
    if (error) {
        munmap(memory, bytes);
        return {};
    }
    auto* bits = static_cast<uchar*>(memory);
    segments_->attached.emplace_back(bits, segment);
    return QImage(
        bits, size.width(), size.height(), stride, QImage::Format_RGB32,
        [](void* info) {
            auto* shared = static_cast<SharedPixels*>(info);
            shared->segments->Detach(shared->memory);
            munmap(shared->memory, shared->bytes);
            delete shared;
        },
        new SharedPixels{segments_, bits, bytes});
}

bool XShmPresenter::Serves(const QImage& image) const {
    // Mapped is enough: the server draws a put that follows the map request
    // even before Qt has heard of the expose, and drops one into a window
    // not on the screen, which the expose then puts again. Waiting for the
    // expose would send the first trial through the backing store, hidden
    // under this very window.
    return window_ && canvasWindow_ && canvasWindow_->isVisible() && window_->winId() == xWindow_ &&
           image.format() == QImage::Format_RGB32 &&
           image.bytesPerLine() == qsizetype(image.width()) * 4 &&
           segments_->Of(image.constBits()) != 0;
}

void XShmPresenter::Show(const QImage& image, const QRegion& region) {
    if (segments_->Of(image.constBits()) != 0) {
        // Until the canvas has shared pixels the form paints its ground;
        // from then on the canvas window shows them, once the server maps it.
        shown_ = QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                        image.format());
        if (canvasWindow_ && canvasWindow_->isHidden())
            canvasWindow_->show();
    }
    // A window not on screen learns of it when shown, from Qt.
    if (!Serves(image)) {
        backingStore_->Show(image, region);
        delegated_ = true;
        return;
    }
    delegated_ = false;
    QRegion direct = region;
    const QRegion covered = canvasWindow_->Controls();
    if (covered.boundingRect().intersects(region.boundingRect())) {
        backingStore_->Show(image, region & covered);
        direct -= covered;
    }
    Put(image, direct);
}

void XShmPresenter::ShowPainted(const QImage& image, const QRegion& region,
                                const PaintedPoints& painted) {
    const QRect box = region.boundingRect() & image.rect();
    // Points change only what they cover: the rest of the region must be on
    // the screen already, none of it lost to an exposure not yet put again
    // (a put covers all of that) nor under a control (the backing store's).
    if (!Serves(shown_) || shown_.constBits() != image.constBits() ||
        canvasWindow_->Controls().boundingRect().intersects(box) || !owed_.Take(region).isEmpty()) {
        Show(image, region);
        return;
    }
    delegated_ = false;
    DrawPoints(painted, box);
}

void XShmPresenter::DrawPoints(const PaintedPoints& painted, const QRect& box) {
    // Clipped to one rectangle, the server tests each point against that
    // rectangle alone, not against each of the window's own.
    const xcb_rectangle_t clip{std::int16_t(box.x()), std::int16_t(box.y()),
                               std::uint16_t(box.width()), std::uint16_t(box.height())};
    xcb_set_clip_rectangles(connection_, XCB_CLIP_ORDERING_YX_BANDED, pointGc_, 0, 0, 1, &clip);
    static_assert(sizeof(PaintedPoints::Point) == sizeof(xcb_point_t));
    for (const PaintedPoints::Color& color : painted.Colors()) {
        if (color.Size() == 0)
            continue;
        // The pixel as the image holds it, which a put would copy.
        const std::uint32_t pixel = color.Rgb;
        xcb_change_gc(connection_, pointGc_, XCB_GC_FOREGROUND, &pixel);
        const auto* points = reinterpret_cast<const xcb_point_t*>(color.Points());
        for (std::size_t at = 0; at < color.Size(); at += pointsPerRequest_)
            xcb_poly_point(
                connection_, XCB_COORD_MODE_ORIGIN, xWindow_, pointGc_,
                std::uint32_t(std::min<std::size_t>(pointsPerRequest_, color.Size() - at)),
                points + at);
    }
    xcb_flush(connection_);
}

void XShmPresenter::ShowNow() {
    if (delegated_)
        backingStore_->ShowNow();
}

void XShmPresenter::WaitShown() {
    ShowNow();
    AwaitServer(connection_);
}

void XShmPresenter::Paint(QPainter& painter, const QImage& image, const QRegion& region) {
    backingStore_->Paint(painter, image, region);
}

void XShmPresenter::PutShown(const QRegion& region) {
    if (Serves(shown_))
        Put(shown_, owed_.Take(region));
}

void XShmPresenter::Put(const QImage& image, const QRegion& region) {
    const xcb_shm_seg_t segment = segments_->Of(image.constBits());
    const QRegion shown = region & image.rect();
    if (!segment || shown.isEmpty())
        return;
    std::vector<xcb_rectangle_t> clip;
    clip.reserve(std::size_t(shown.rectCount()));
    for (const QRect& r : shown)
        clip.push_back(xcb_rectangle_t{std::int16_t(r.x()), std::int16_t(r.y()),
                                       std::uint16_t(r.width()), std::uint16_t(r.height())});
    // A region's rectangles come sorted in bands of rows, as X's own do.
    xcb_set_clip_rectangles(connection_, XCB_CLIP_ORDERING_YX_BANDED, gc_, 0, 0,
                            std::uint32_t(clip.size()), clip.data());
    const QRect box = shown.boundingRect();
    const xcb_void_cookie_t put = xcb_shm_put_image(
        connection_, xWindow_, gc_, std::uint16_t(image.width()), std::uint16_t(image.height()),
        std::int16_t(box.x()), std::int16_t(box.y()), std::uint16_t(box.width()),
        std::uint16_t(box.height()), std::int16_t(box.x()), std::int16_t(box.y()), depth_,
        XCB_IMAGE_FORMAT_Z_PIXMAP, /*send_event=*/0, segment, 0);
    owed_.Put(put.sequence, shown);
    xcb_flush(connection_);
}
