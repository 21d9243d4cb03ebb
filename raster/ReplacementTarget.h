#pragma once
// What the writing of lone and of overlapping pairs shares: the image
// written into, the colors written, the reference, the bands of changed
// pixels the window is told of, and the pixels written with their colors.
#include "ChangedBands.h"
#include "Color.h"
#include "EllipseReplacement.h"
#include "PaintedPoints.h"
#include "ReferenceRows.h"

#include <algorithm>

// Columns from..to of a row in one color, none when to < from; runs are
// mostly a pixel or two long.
inline void FillRun(QRgb* line, int from, int to, QRgb color) {
    if (from == to)
        line[from] = color;
    else if (from < to)
        std::fill(line + from, line + to + 1, color);
}

struct ReplacementTarget {
    // For `pairs` pairs covering rows top..bottom.
    ReplacementTarget(QImage& image, const EllipseRequest& r, int pairs, int top, int bottom,
                      PaintedPoints& painted)
        : PenColor(ToQColor(r.Pen.Color).rgb()), BrushColor(ToQColor(r.Brush.Color).rgb()),
          Reference(r.Reference), Bits(image.bits()), Stride(image.bytesPerLine()),
          LastX(image.width() - 1), Bands(4 * pairs, top, bottom), Painted(painted) {}

    QRgb* Line(int y) const { return reinterpret_cast<QRgb*>(Bits + y * Stride); }
    // Columns from..to of row y in `color`.
    [[gnu::always_inline]] void Fill(QRgb* line, int y, int from, int to, QRgb color) {
        FillRun(line, from, to, color);
        Painted.Add(y, from, to, color);
    }
    // Columns from..to of row y as the reference shows them.
    void CopyReference(QRgb* line, int y, int from, int to) {
        Reference.Copy(y, from, to, line, Painted);
    }

    const QRgb PenColor, BrushColor;
    ReferenceRows Reference;
    uchar* const Bits;
    const qsizetype Stride;
    const int LastX;
    // Per pair four tracks: both ends of its outline's outer and inner
    // edges, or for a lone pair its two outline stretches.
    ChangedBands Bands;
    PaintedPoints& Painted;
};
