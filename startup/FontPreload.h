#pragma once
// Reading the system's font configuration is a good part of start-up, and it
// needs no window system: begun first thing, it runs on a second core while
// the toolkit connects to the display, instead of after it.
#include <thread>

class FontPreload {
  public:
    FontPreload(); // starts reading
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Returns once the configuration is read. Call it before the first font
    // is looked up, or that lookup reads the configuration a second time.
    void Wait();

  private:
    std::thread reader_;
};
