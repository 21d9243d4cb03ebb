/*
 * Reduces each figure to the bounding box of its circles and checks the boxes in turn, reference
 * first, so the first failed check alone supplies the reason.
 */
#include "FigureFit.h"

#include "Geometry.h"
#include "translations/Translate.h"

#include <algorithm>
#include <cstdlib>

namespace stimulus {

namespace {

struct Box {
    std::int64_t Left, Top, Right, Bottom; // Right and Bottom inclusive
};

Box BoundsOf(const Figure& figure, std::int32_t penWidth) {
    const std::int64_t margin = penWidth / 2;
    // Inverted limits, so the first circle sets all four sides.
    Box box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const Circle& circle : figure) {
        // Widened before abs, which would overflow on the lowest int32; a negative radius counts
        // by its size.
        const std::int64_t r = std::abs(std::int64_t{circle.R}) + margin;
        box.Left = std::min(box.Left, circle.X - r);
        box.Top = std::min(box.Top, circle.Y - r);
        box.Right = std::max(box.Right, circle.X + r);
        box.Bottom = std::max(box.Bottom, circle.Y + r);
    }
    return box;
}

bool Inside(const Box& box, std::int32_t width, std::int32_t height, std::int32_t top) {
    // Right and Bottom are inclusive: at width 800 a Right of 799 fits and 800 does not.
    return box.Left >= 0 && box.Top >= top && box.Right < width && box.Bottom < height;
}

// Compares boxes, not circles: figures that clear each other only diagonally, with their boxes'
// corners crossing, still count as overlapping. Right 99 and Left 100 are apart, 100 and 100 are
// not.
bool Apart(const Box& a, const Box& b) {
    return a.Right < b.Left || b.Right < a.Left || a.Bottom < b.Top || b.Bottom < a.Top;
}

} // namespace

std::string WhyFiguresDoNotFit(const FigureDescription& figure, std::int32_t width,
                               std::int32_t height) {
    const Layout layout = ComputeLayout(figure, width, height);
    const Box reference = BoundsOf(ReferenceFigure(figure, layout), layout.PenWidth);
    const Box adjustable = BoundsOf(AdjustableFigure(figure, layout, 0), layout.PenWidth);
    if (!Inside(reference, width, height, layout.TextHeight))
        return text::translate("ptalvik", "the reference figure reaches beyond the screen");
    if (!Inside(adjustable, width, height, layout.TextHeight))
        return text::translate("ptalvik", "the adjustable figure reaches beyond the screen");
    if (!Apart(reference, adjustable))
        return text::translate("ptalvik", "the two figures overlap");
    return {};
}

} // namespace stimulus
