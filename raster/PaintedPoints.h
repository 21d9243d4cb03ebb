#pragma once
// The pixels a replacement wrote, each with its color, as long as every
// color was known without reading a pixel back. A window system that draws
// points itself can then be sent these few thousand pixels, and need not
// read the changed rows of the image: at 7680 x 4320 a press touches a
// cache line or two on each of some 1700 rows, which the program writes and
// the window system would then read, and every such line goes from one
// processor's cache to another's twice a press.
#include <QRgb>
#include <QSize>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class PaintedPoints {
  public:
    // Laid out as the X protocol lays out a point.
    struct Point {
        std::int16_t X, Y;
    };
    // More than this many pixels are better read from the image.
    static constexpr std::size_t kMost = 1 << 16;

    class Color {
      public:
        explicit Color(QRgb rgb) : Rgb(rgb) {}
        QRgb Rgb;
        const Point* Points() const { return points_.data(); }
        std::size_t Size() const { return size_; }

      private:
        friend class PaintedPoints;
        // Grown, never shrunk: its first size_ points are the color's.
        std::vector<Point> points_;
        std::size_t size_ = 0;
    };

    // For the next replacement, into an image of `size`; the colors keep
    // their memory.
    void Clear(QSize size);
    // Columns from..to of row y of the image, in `color`; a pixel is
    // written once. A press adds thousands of runs of a pixel or two:
    // inline, and no more than a store per pixel.
    [[gnu::always_inline]] void Add(int y, int from, int to, QRgb color) {
        if (from > to || !complete_)
            return;
        const auto n = std::size_t(to - from + 1);
        count_ += n;
        if (count_ > kMost) [[unlikely]] {
            Spoil();
            return;
        }
        Color& c = Of(color);
        if (c.size_ + n > c.points_.size()) [[unlikely]]
            c.points_.resize(std::max(2 * c.points_.size(), c.size_ + n));
        Point* out = c.points_.data() + c.size_;
        c.size_ += n;
        for (int x = from; x <= to; ++x)
            *out++ = Point{std::int16_t(x), std::int16_t(y)};
    }
    // A pixel took a color not known here: the points tell no longer all.
    void Spoil() { complete_ = false; }

    bool Complete() const { return complete_; }
    // Some colors may have no points.
    const std::vector<Color>& Colors() const { return colors_; }

  private:
    // A replacement writes two or three colors.
    Color& Of(QRgb color) {
        for (Color& c : colors_)
            if (c.Rgb == color)
                return c;
        return colors_.emplace_back(color);
    }

    std::vector<Color> colors_;
    std::size_t count_ = 0;
    bool complete_ = true;
};
