#pragma once
// What a canvas draws with, and what a form or label shows text in: plain
// values, so that a control can hold a font without the canvas.
#include "Color.h"
#include "String.h"

#include <QRect>

#include <algorithm>

struct TPen {
    TColor Color = clBlack;
    int Width = 1; // 0 draws one pixel wide
    friend bool operator==(const TPen&, const TPen&) = default;
};

// How far past its box a shape's pixels may reach: half the pen, and two
// pixels for rounding at either edge.
inline int PenMargin(int penWidth) {
    return std::max(1, penWidth) / 2 + 2;
}

// Every pixel a shape in the box from (x1, y1) to (x2, y2), corners in any
// order, may touch with a pen of this width.
inline QRect PenReach(int x1, int y1, int x2, int y2, int penWidth) {
    const int margin = PenMargin(penWidth);
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-margin, -margin, margin, margin);
}

struct TBrush {
    TColor Color = clWhite; // always solid
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
    String Name;
    int Height = -12; // > 0 cell height, < 0 character height, 0 default
    TColor Color = clWindowText;
};
