#pragma once
// A drawing surface in device pixels that keeps what is drawn on it: the
// window shows it, and anything the window system asks to repaint comes from
// it. Drawing is aliased, so only the colours drawn ever appear.
#include "Color.h"
#include "EllipseSpans.h"
#include "String.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <functional>
#include <vector>

struct TPen {
    TColor Color = clBlack;
    int Width = 1; // 0 draws one pixel wide
};

struct TBrush {
    TColor Color = clWhite; // always solid
};

struct TFont {
    String Name;
    int Height = -12; // > 0 cell height, < 0 character height, 0 default
    TColor Color = clWindowText;
};

class TCanvas {
  public:
    // An empty canvas grows with Resize; its ground is `ground`.
    explicit TCanvas(TColor ground = clWhite);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // The ellipse inscribed in the box with corners (x1, y1) and (x2, y2),
    // corners in pixel-edge coordinates, taken as given even when reversed.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Replaces ellipses drawn in order over `reference` with the current pen
    // and brush by another such group, writing only the pixels that change,
    // so the cost follows the outlines that move, not the area they enclose.
    void ReplaceEllipses(const std::vector<EllipseBox>& drawn, const std::vector<EllipseBox>& next,
                         const TCanvas& reference);
    void Rectangle(int x1, int y1, int x2, int y2);
    // Text with the top-left of its first cell at (x, y), on the brush colour.
    void TextOut(int x, int y, const String& text);
    int TextWidth(const String& text) const;
    int TextHeight(const String& text) const;
    // Copies pixels of `source` at `sourceRect` to `destRect` (same size).
    void CopyRect(const QRect& destRect, const TCanvas& source, const QRect& sourceRect);
    // Makes this canvas a pixel copy of `source`.
    void Assign(const TCanvas& source);

    // Grows the surface to cover `size`; it never shrinks, so a window made
    // smaller and then larger again still shows what was drawn.
    void Resize(QSize size);
    QSize Size() const { return image_.size(); }
    const QImage& Image() const { return image_; }
    QRgb Pixel(int x, int y) const { return image_.pixel(x, y); }

    // Told of every region that changed, to repaint just that.
    std::function<void(const QRegion&)> OnChange;

  private:
    void Changed(const QRegion& region);

    QImage image_;
    TColor ground_;
};
