// The least any program pays for GO on an X server of the same machine, for
// bench/go_cost to time beside PTalvik: a bare xcb window of PTalvik's first
// client size (435 x 300), drawn white once; on Return it takes the screen's
// size, fills a screen-sized image in memory shared with the server white
// and puts it in one request. The memory is mapped with its pages at once,
// the cheapest way to fresh memory there is: one fault per page costs more. Nothing is drawn by the
// server on its own: the window has no background, so what the screen shows after the resize is the
// image.
//
// Usage: go_limit [--late-ms MS]
//   --late-ms: waits MS between the resize and the image, to check that
//   go_cost waits for the image (it must report at least MS)
#include "Keycode.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Window {
    xcb_connection_t* x;
    const xcb_screen_t* screen;
    xcb_window_t id;
    xcb_gcontext_t white; // foreground white
};

Window Open(xcb_connection_t* x) {
    Window w{x, xcb_setup_roots_iterator(xcb_get_setup(x)).data, xcb_generate_id(x),
             xcb_generate_id(x)};
    const uint32_t values[] = {XCB_BACK_PIXMAP_NONE,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(x, XCB_COPY_FROM_PARENT, w.id, w.screen->root, 0, 0, 435, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, w.screen->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK, values);
    const uint32_t white = w.screen->white_pixel;
    xcb_create_gc(x, w.white, w.id, XCB_GC_FOREGROUND, &white);
    xcb_map_window(x, w.id);
    xcb_flush(x);
    return w;
}

// The whole screen in white, in one shared-memory put; false if the server
// takes no shared memory.
bool PutWhiteScreen(const Window& w) {
    const uint16_t width = w.screen->width_in_pixels, height = w.screen->height_in_pixels;
    const std::size_t bytes = std::size_t(width) * height * 4;
    const int fd = memfd_create("go-limit", MFD_CLOEXEC);
    void* memory =
        fd >= 0 && ftruncate(fd, off_t(bytes)) == 0
            ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, 0)
            : MAP_FAILED;
    if (memory == MAP_FAILED)
        return false;
    std::memset(memory, 0xff, bytes);
    const xcb_shm_seg_t segment = xcb_generate_id(w.x);
    // xcb sends the descriptor and closes it.
    xcb_generic_error_t* error =
        xcb_request_check(w.x, xcb_shm_attach_fd_checked(w.x, segment, fd, /*read_only=*/1));
    if (error) {
        std::free(error);
        return false;
    }
    xcb_shm_put_image(w.x, w.id, w.white, width, height, 0, 0, width, height, 0, 0,
                      w.screen->root_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
    xcb_flush(w.x);
    return true;
}

bool Go(const Window& w, long lateMs) {
    const uint32_t geometry[] = {0, 0, w.screen->width_in_pixels, w.screen->height_in_pixels};
    xcb_configure_window(w.x, w.id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    xcb_flush(w.x);
    if (lateMs > 0)
        usleep(useconds_t(lateMs * 1000));
    return PutWhiteScreen(w);
}

} // namespace

int main(int argc, char* argv[]) {
    const long lateMs = argc == 3 && !std::strcmp(argv[1], "--late-ms") ? std::atol(argv[2]) : 0;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return std::fprintf(stderr, "go_limit: cannot open the display\n"), 1;
    const Window w = Open(x);
    const xcb_keycode_t enter = KeycodeOf(x, kReturnKeysym);
    bool gone = false, focused = false;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const int type = event->response_type & 0x7f;
        const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (type == XCB_EXPOSE && !gone) {
            const auto* e = reinterpret_cast<xcb_expose_event_t*>(event);
            const xcb_rectangle_t exposed{int16_t(e->x), int16_t(e->y), e->width, e->height};
            xcb_poly_fill_rectangle(x, w.id, w.white, 1, &exposed);
            if (!focused) // no window manager gives it the keyboard
                xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, w.id, XCB_CURRENT_TIME);
            focused = true;
            xcb_flush(x);
        } else if (type == XCB_KEY_PRESS && key->detail == enter && !gone) {
            gone = true;
            if (!Go(w, lateMs))
                return std::fprintf(stderr, "go_limit: no shared memory with the server\n"), 1;
        }
        std::free(event);
    }
    return 0;
}
