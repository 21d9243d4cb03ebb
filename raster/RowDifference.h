#pragma once
// Where a pixel's color can differ between two rows of one ellipse, as the
// writing of both lone and overlapping pairs reads it.
#include "EllipseRaster.h"

#include <algorithm>

// The symmetric difference of two spans, as at most two spans.
inline int Difference(const Span& a, const Span& b, Span out[2]) {
    if (a == b)
        return 0;
    if (a.Empty() || b.Empty() || a.Right < b.Left || b.Right < a.Left) {
        int n = 0;
        if (!a.Empty())
            out[n++] = a;
        if (!b.Empty())
            out[n++] = b;
        return n;
    }
    int n = 0;
    if (a.Left != b.Left)
        out[n++] = Span{std::min(a.Left, b.Left), std::max(a.Left, b.Left) - 1};
    if (a.Right != b.Right)
        out[n++] = Span{std::min(a.Right, b.Right) + 1, std::max(a.Right, b.Right)};
    return n;
}

// The differences of two rows' outer and of their inner spans, at most four
// spans.
inline int RowDifference(const RowSpans& old, const RowSpans& now, Span out[4]) {
    const int n = Difference(old.Outer, now.Outer, out);
    return n + Difference(old.Inner, now.Inner, out + n);
}
