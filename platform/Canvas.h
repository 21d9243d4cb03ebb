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
#include <memory>
#include <optional>
#include <vector>

struct TPen {
    TColor Color = clBlack;
    int Width = 1; // 0 draws one pixel wide
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = clWhite; // always solid
    friend bool operator==(const TBrush&, const TBrush&) = default;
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
    // The reference is a full canvas, or a snapshot of this one (Snapshot).
    // With OnDeferred set, the pixels are written when next needed (read,
    // drawn over, or flushed), and a run of replacements, each taking up
    // where the last left off, is written as one.
    void ReplaceEllipses(const std::vector<EllipseBox>& drawn, const std::vector<EllipseBox>& next,
                         const TCanvas& reference);
    // Writes any deferred drawing now.
    void Flush() const;
    void Rectangle(int x1, int y1, int x2, int y2);
    // Text with the top-left of its first cell at (x, y), on the brush colour.
    void TextOut(int x, int y, const String& text);
    int TextWidth(const String& text) const;
    int TextHeight(const String& text) const;
    // Copies pixels of `source` at `sourceRect` to `destRect` (same size).
    void CopyRect(const QRect& destRect, const TCanvas& source, const QRect& sourceRect);
    // Makes this canvas a pixel copy of `source`.
    void Assign(const TCanvas& source);
    // Makes this canvas a copy of `source` as it stands, for use only as the
    // reference of ReplaceEllipses on `source`, which takes a part of it at a
    // time, where the ellipses first reach: until the next Snapshot, only
    // those replacements may change `source`. It costs what the ellipses
    // cover, not what the canvas does.
    void Snapshot(const TCanvas& source);

    // Grows the surface to cover `size`; it never shrinks, so a window made
    // smaller and then larger again still shows what was drawn.
    void Resize(QSize size);
    QSize Size() const { return image_.isNull() ? plainSize_ : image_.size(); }
    // Whether nothing has been drawn yet: all of it is the ground colour,
    // and its pixels are made only when first needed.
    bool Plain() const { return image_.isNull() && !snapshot_; }
    TColor Ground() const { return ground_; }
    const QImage& Image() const {
        Flush();
        return image_;
    }
    QRgb Pixel(int x, int y) const { return Image().pixel(x, y); }

    // Told of every region that changed, to repaint just that.
    std::function<void(const QRegion&)> OnChange;
    // Told when drawing has been deferred: Flush is then due before the
    // canvas is next shown.
    std::function<void()> OnDeferred;

  private:
    // Where a row of a snapshot is all one colour but for the columns
    // Left..Right (none when Right < Left): what lies under a figure is
    // mostly plain ground, known without reading it.
    struct PlainRow {
        QRgb Colour;
        int Left, Right;
    };
    using PlainRows = std::shared_ptr<const std::vector<PlainRow>>;

    // A replacement of ellipses not yet written, with the state it was asked in.
    struct Replacement {
        std::vector<EllipseBox> Drawn, Next;
        QImage Under; // shares the reference's pixels
        QPoint UnderOrigin;
        PlainRows UnderPlain; // for a snapshot
        TColor UnderGround;
        TPen Pen;
        TBrush Brush;
    };
    void Replace(const Replacement& replacement) const;
    void MakePixels() const;
    void Changed(const QRegion& region) const;
    // For a snapshot of `source`: takes the part of `area` not held yet.
    void Hold(const TCanvas& source, const QRect& area) const;

    // The pixels and what is still to be written into them: both change
    // when a const reader needs the canvas up to date.
    mutable QImage image_;
    mutable std::optional<Replacement> deferred_;
    TColor ground_;
    QSize plainSize_; // while Plain
    // A snapshot holds only part of its source, from origin_ on; the rest
    // is taken from the source when first needed.
    mutable QPoint origin_;
    mutable PlainRows plain_;
    bool snapshot_ = false;
};
