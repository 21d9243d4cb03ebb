// A weston module for the Wayland rows: it gives weston a keyboard, which
// its headless backend lacks, and a probe a line to it. The probe connects
// to the UNIX socket at $PTALVIK_WESTON_KEYS; each byte it sends is an evdev
// keycode, pressed and released at once on the seat's keyboard, and each
// repaint of an output is answered with one byte, as an X server reports
// drawing (DAMAGE). Load it with weston --modules=PATH/weston_keys.so.
#include <libweston/libweston.h>
#include <weston.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

// libweston exports these to its backends, whose header is not installed;
// the declarations are those of libweston 10's backend.h.
extern "C" {
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec,
                      const char* seat_name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
}

namespace {

struct Keys {
    weston_compositor* compositor = nullptr;
    weston_seat seat{};
    int listener = -1, probe = -1;
    wl_event_source* probeSource = nullptr;
    wl_listener outputCreated{}, destroy{};
};

Keys keys;

struct Repaint {
    wl_listener frame{}, destroyed{};
};

void Press(uint32_t key) {
    timespec now{};
    weston_compositor_get_time(&now);
    for (const auto state : {WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED})
        notify_key(&keys.seat, &now, key, state, STATE_UPDATE_AUTOMATIC);
}

int ProbeReadable(int fd, uint32_t mask, void*) {
    unsigned char codes[64];
    const ssize_t n = (mask & WL_EVENT_READABLE) ? read(fd, codes, sizeof codes) : 0;
    if (n <= 0) { // the probe has gone; the next one may connect
        wl_event_source_remove(keys.probeSource);
        keys.probeSource = nullptr;
        close(fd);
        keys.probe = -1;
        return 0;
    }
    for (ssize_t i = 0; i < n; ++i)
        Press(codes[i]);
    return 0;
}

int ProbeConnecting(int fd, uint32_t, void*) {
    const int probe = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (probe < 0 || keys.probe >= 0) { // one probe at a time
        if (probe >= 0)
            close(probe);
        return 0;
    }
    keys.probe = probe;
    keys.probeSource = wl_event_loop_add_fd(wl_display_get_event_loop(keys.compositor->wl_display),
                                            probe, WL_EVENT_READABLE, ProbeReadable, nullptr);
    return 0;
}

void Repainted(wl_listener*, void*) {
    if (keys.probe >= 0) {
        const char drawn = 'd';
        [[maybe_unused]] const ssize_t sent = send(keys.probe, &drawn, 1, MSG_NOSIGNAL);
    }
}

void OutputGone(wl_listener* listener, void*) {
    Repaint* repaint = wl_container_of(listener, repaint, destroyed);
    wl_list_remove(&repaint->frame.link);
    wl_list_remove(&repaint->destroyed.link);
    delete repaint;
}

void Watch(weston_output* output) {
    auto* repaint = new Repaint;
    repaint->frame.notify = Repainted;
    repaint->destroyed.notify = OutputGone;
    wl_signal_add(&output->frame_signal, &repaint->frame);
    wl_signal_add(&output->destroy_signal, &repaint->destroyed);
}

void OutputCreated(wl_listener*, void* data) {
    Watch(static_cast<weston_output*>(data));
}

void CompositorGone(wl_listener*, void*) {
    if (keys.listener >= 0)
        close(keys.listener);
    if (keys.probe >= 0)
        close(keys.probe);
}

// The socket the probe connects to; -1 if it cannot be made.
int Listen(const char* path) {
    sockaddr_un address{};
    if (std::strlen(path) >= sizeof address.sun_path)
        return -1;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    unlink(path);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 || listen(fd, 1) < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char*[]) {
    const char* path = std::getenv("PTALVIK_WESTON_KEYS");
    if (!path) {
        weston_log("weston_keys: PTALVIK_WESTON_KEYS names no socket\n");
        return -1;
    }
    keys.listener = Listen(path);
    if (keys.listener < 0) {
        weston_log("weston_keys: cannot listen on %s\n", path);
        return -1;
    }
    keys.compositor = compositor;
    weston_seat_init(&keys.seat, compositor, "bench");
    if (weston_seat_init_keyboard(&keys.seat, nullptr) < 0) {
        weston_log("weston_keys: no keyboard\n");
        return -1;
    }
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), keys.listener,
                         WL_EVENT_READABLE, ProbeConnecting, nullptr);
    weston_output* output;
    wl_list_for_each(output, &compositor->output_list, link) Watch(output);
    keys.outputCreated.notify = OutputCreated;
    wl_signal_add(&compositor->output_created_signal, &keys.outputCreated);
    weston_compositor_add_destroy_listener_once(compositor, &keys.destroy, CompositorGone);
    return 0;
}
