/*
 * Fetches screen rows as 32-bit pixels, picks out the middle one and saves whole screens as
 * images.
 */
#include "ScreenRows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

Pixels ScreenRows::Read(int y, int count) const {
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(x_,
                            xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, int16_t(y),
                                          uint16_t(width_), uint16_t(count), ~0u),
                            nullptr);
    Pixels pixels;
    const std::size_t size = std::size_t(width_) * std::size_t(count);
    // Four bytes per pixel are required before copying: one row of 1920 pixels must come as 7680
    // bytes. A failed request or another depth leaves the result empty.
    if (image && std::size_t(xcb_get_image_data_length(image)) == size * 4) {
        pixels.resize(size);
        std::memcpy(pixels.data(), xcb_get_image_data(image), size * 4);
        for (std::uint32_t& pixel : pixels)
            pixel &= 0xffffff; // the padding byte says nothing
    }
    std::free(image);
    return pixels;
}

Pixels ScreenRows::MiddleRowOf(const Pixels& screen) const {
    // `screen` must hold the full screen; at a height of 1080 the row starts 540 widths in.
    const auto row = screen.begin() + std::ptrdiff_t(height_ / 2) * width_;
    return Pixels(row, row + width_);
}

void ScreenRows::WritePpm(const std::string& file, const Pixels& screen) const {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return;
    std::fprintf(out, "P6\n%d %d\n255\n", width_, height_);
    for (const std::uint32_t pixel : screen) {
        // The casts keep the low byte of each shift, so 0x123456 is written as 12 34 56. PPM wants
        // red first.
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                      static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, out);
    }
    std::fclose(out);
}
