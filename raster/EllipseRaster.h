#pragma once
// Which pixels an aliased ellipse covers, row by row, in exact integer
// arithmetic: a pixel belongs to the outline when its center lies within half
// a pen width of the ellipse, to the interior when it lies inside that band.
// Drawing, erasing and partial redrawing all use these spans, so the same
// ellipse always covers the same pixels.
#include <algorithm>
#include <cstdint>

struct EllipseBox {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // corners in pixel-edge coordinates, any order
    friend bool operator==(const EllipseBox&, const EllipseBox&) = default;
};

struct Span {
    int Left = 0, Right = -1; // inclusive; empty when Right < Left
    bool Empty() const { return Right < Left; }
    bool Contains(int x) const { return x >= Left && x <= Right; }
    friend bool operator==(const Span&, const Span&) = default;
};

// One row of an ellipse: the pixels it covers at all, and the interior part
// of them (the rest is outline).
struct RowSpans {
    Span Outer;
    Span Inner;
    friend bool operator==(const RowSpans&, const RowSpans&) = default;
};

class EllipseRaster {
  public:
    EllipseRaster(const EllipseBox& box, int penWidth);

    int Top() const { return top_; }
    int Bottom() const { return bottom_; } // inclusive; below Top when nothing is covered
    // Rows asked for one after another, as drawing does, cost a few integer
    // steps each instead of a square root.
    RowSpans Row(int y);

  private:
    // One boundary (outer or inner) of a circle, remembering its last row.
    struct CircleEdge {
        std::int64_t radius = 0; // half pixels
        bool strict = false;
        std::int64_t halfWidth = -1; // largest valid dx on the last row, -1 none
        std::int64_t lastDy = 0;
        bool known = false;
    };

    std::int64_t HalfWidth(std::int64_t radiusX, std::int64_t radiusY, std::int64_t dy,
                           bool strict) const;
    Span Solve(std::int64_t radiusX, std::int64_t radiusY, std::int64_t dy, bool strict) const;
    Span Walk(CircleEdge& edge, std::int64_t dy) const;
    Span FromHalfWidth(std::int64_t m) const;

    std::int64_t centerX2_, centerY2_; // center in half pixels
    std::int64_t outerX_, outerY_;     // outline's outer radii in half pixels
    std::int64_t innerX_, innerY_;     // interior radii in half pixels
    static int ClampToInt(std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -(1LL << 30), 1LL << 30));
    }

    int top_, bottom_;
    bool circle_; // equal radii small enough for 64-bit stepping
    CircleEdge outerEdge_, innerEdge_;
};

// Rows are asked for by the million while drawing: keep these inline.
inline Span EllipseRaster::FromHalfWidth(std::int64_t m) const {
    if (m < 0)
        return {};
    return Span{ClampToInt((centerX2_ - 1 - m) / 2), ClampToInt((centerX2_ - 1 + m) / 2)};
}

// The same answer as Solve for a circle, found from the previous row's by
// moving the half width in steps of two (it keeps its parity).
inline Span EllipseRaster::Walk(CircleEdge& edge, std::int64_t dy) const {
    if (edge.radius <= 0)
        return {};
    const std::int64_t limit = edge.radius * edge.radius - dy * dy - (edge.strict ? 1 : 0);
    if (limit < 0) {
        edge.known = false;
        return {};
    }
    if (!edge.known || dy - edge.lastDy != 2) {
        edge.halfWidth = HalfWidth(edge.radius, edge.radius, dy, edge.strict);
    } else {
        std::int64_t m = edge.halfWidth;
        if (m < 0)
            m = ((1 - centerX2_) & 1) - 2; // below the smallest valid value
        while (m >= 0 && m * m > limit)
            m -= 2;
        while ((m + 2) * (m + 2) <= limit)
            m += 2;
        edge.halfWidth = m;
    }
    edge.lastDy = dy;
    edge.known = true;
    return FromHalfWidth(edge.halfWidth);
}

inline RowSpans EllipseRaster::Row(int y) {
    if (y < top_ || y > bottom_)
        return {};
    const std::int64_t dy = 2 * std::int64_t(y) + 1 - centerY2_;
    RowSpans row;
    if (circle_) {
        row.Outer = Walk(outerEdge_, dy);
        row.Inner = Walk(innerEdge_, dy);
    } else {
        row.Outer = Solve(outerX_, outerY_, dy, false);
        if (!row.Outer.Empty())
            row.Inner = Solve(innerX_, innerY_, dy, true);
    }
    return row;
}
