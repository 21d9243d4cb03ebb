#pragma once
// A drawing surface in device pixels that keeps what is drawn on it: the
// window shows it, and anything the window system asks to repaint comes from
// it. Drawing is aliased, so only the colors drawn ever appear.
#include "EllipseReplacement.h"
#include "PaintedPoints.h"
#include "PenBrushFont.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <functional>
#include <optional>
#include <vector>

class ReferenceSnapshot;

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
    // and brush by another such group, writing only the pixels that change
    // (EllipseReplacement.h). The reference is a full canvas, or a snapshot
    // taken of this one. With OnFlushDue set, the pixels are written when
    // next needed (read, drawn over, or flushed), and a run of replacements,
    // each taking up where the last left off, is written as one.
    void ReplaceEllipses(const std::vector<EllipseBox>& drawn, const std::vector<EllipseBox>& next,
                         TCanvas& reference);
    void ReplaceEllipses(const std::vector<EllipseBox>& drawn, const std::vector<EllipseBox>& next,
                         ReferenceSnapshot& reference);
    // Writes any deferred drawing now and returns the region changed since
    // the last Flush, for the window to show.
    QRegion Flush();
    // Every pixel the region the last Flush returned changed, with its
    // color, when a replacement alone changed them and each color is known;
    // else null. Noted only with NotePainted set.
    const PaintedPoints* Painted() const { return paintedFlushed_ ? &painted_ : nullptr; }
    void Rectangle(int x1, int y1, int x2, int y2);
    // Text with the top-left of its first cell at (x, y), on the brush color.
    void TextOut(int x, int y, const String& text);
    int TextWidth(const String& text) const;
    int TextHeight(const String& text) const;
    // Loads the font of Font's face at `height` before any text needs it:
    // reading the font files can take longer than the rest of a scene. The
    // font stays loaded until the next call.
    void PrepareFont(int height);
    // Copies pixels of `source` at `sourceRect` to `destRect` (same size).
    void CopyRect(const QRect& destRect, TCanvas& source, const QRect& sourceRect);
    // Makes this canvas a pixel copy of `source`.
    void Assign(TCanvas& source);

    // Grows the surface to cover `size`; it never shrinks, so a window made
    // smaller and then larger again still shows what was drawn.
    void Resize(QSize size);
    QSize Size() const { return image_.isNull() ? blankSize_ : image_.size(); }
    // Whether nothing has been drawn yet: all of it is the ground color,
    // and its pixels are made only when first needed.
    bool Blank() const { return image_.isNull(); }
    // The color of area not drawn on yet, and of what Resize adds.
    TColor Ground() const { return ground_; }
    void SetGround(TColor ground);
    // The pixels, with any deferred drawing written.
    const QImage& Image() {
        WritePending();
        return image_;
    }
    QRgb Pixel(int x, int y) { return Image().pixel(x, y); }

    // Told when a Flush is due before the canvas is next shown: a first
    // change since the last Flush, or drawing deferred. Without it, nothing
    // is deferred.
    std::function<void()> OnFlushDue;
    // Where new RGB32 pixels come from (NewHugePageImage when unset or when it
    // gives a null image): the window gives memory the window system reads
    // straight from.
    std::function<QImage(QSize)> NewPixels;
    // Whether replacements note the pixels they write, for a window system
    // that draws them itself (Painted).
    bool NotePainted = false;

  private:
    void Replace(const EllipseRequest& request);
    // Folds `request` into the pending one when it continues it: it starts
    // from the group that one ends with, with the same pen and brush, over a
    // reference unchanged since.
    bool Continue(const EllipseRequest& request);
    void WritePending();
    // Writes a replacement now.
    QRegion Write(const EllipseRequest& request);
    void MakePixels();
    QImage NewImage(QSize size) const;
    // Adds `region` to what the next Flush returns; Changed also tells
    // OnFlushDue of a first change.
    void Changed(const QRegion& region);
    void Note(const QRegion& region);

    QImage image_;
    QRegion changed_; // since the last Flush
    // A replacement asked for but not written yet, into which one that
    // continues it is folded, so that a run of them is written as one.
    std::optional<EllipseRequest> pending_;
    EllipseRowCache rows_;
    PaintedPoints painted_; // by the last replacement written
    bool paintedFlushed_ = false;
    TColor ground_;
    QSize blankSize_;         // while Blank
    bool groundOnly_ = false; // every pixel the ground's: nothing drawn since they were made
    QFont prepared_;
    // Changes with the pixels, for a replacement that uses this canvas as
    // its reference.
    std::uint64_t generation_ = NewGeneration();
};
