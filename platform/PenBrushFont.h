#pragma once
// What a canvas draws with, and what a form or label shows text in: plain
// values, so that a control can hold a font without the canvas.
#include "Color.h"
#include "String.h"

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

struct TBrush {
    TColor Color = clWhite; // always solid
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
    String Name;
    int Height = -12; // > 0 cell height, < 0 character height, 0 default
    TColor Color = clWindowText;
};
