#pragma once
// Reading the system's font configuration is a good part of start-up, and it
// needs no window system: begun first thing, it runs on a second core while
// the toolkit connects to the display, instead of after it. Listing the
// installed families is most of the first font lookup after that, and the
// toolkit's font database may be filled from any thread: the same thread
// lists them once the toolkit is up, while the window is built, and a lookup
// meanwhile waits for it.
#include <condition_variable>
#include <mutex>
#include <thread>

class FontPreload {
  public:
    FontPreload(); // starts reading
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Once the toolkit is up: returns when the configuration is read, which
    // the first font lookup would otherwise read a second time, and has the
    // families listed next.
    void ListFamilies();
    // Returns once all that was asked for is done: call it before the
    // toolkit goes.
    void Wait();

  private:
    enum class Asked { Nothing, List, Stop };
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    bool read_ = false;
    Asked asked_ = Asked::Nothing;
    std::thread reader_; // last: it starts with the state above
};
