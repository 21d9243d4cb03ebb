#pragma once
// Reads what the screen shows, row by row, from the X server.
#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

// Pixels left to right, rows top to bottom, each 0xRRGGBB.
using Pixels = std::vector<std::uint32_t>;

constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kBlack = 0x000000;

class ScreenRows {
  public:
    ScreenRows(xcb_connection_t* x, xcb_window_t root, int width, int height)
        : x_(x), root_(root), width_(width), height_(height) {}

    // Rows `y` to `y + count - 1`, the full width; empty if the server's
    // pixels are not 32 bits wide.
    Pixels Read(int y, int count) const;

    Pixels MiddleRowOf(const Pixels& screen) const;

    // A binary PPM of a whole screen's pixels.
    void WritePpm(const std::string& file, const Pixels& screen) const;

    int Height() const { return height_; }

  private:
    xcb_connection_t* x_;
    xcb_window_t root_;
    int width_, height_;
};
