/*
 * Gives the program one plain interface to the geometry by forwarding to GeometryOf with the
 * platform's Extended type. The short forms supply the default figure, and the offset functions
 * need a layout already computed for the current client size.
 */
#include "Geometry.h"

#include "GeometryOf.h"

#include <algorithm>

namespace stimulus {

Figure::Figure(std::initializer_list<Circle> circles) {
    for (const Circle& circle : circles)
        Add(circle);
}

// The four-iterator form also compares lengths, and unused slots are ignored. Order counts.
bool operator==(const Figure& a, const Figure& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

Layout ComputeLayout(const FigureDescription& figure, std::int32_t clientWidth,
                     std::int32_t clientHeight) {
    return GeometryOf<Extended>::ComputeLayout(figure, clientWidth, clientHeight);
}

Figure ReferenceFigure(const FigureDescription& figure, const Layout& layout) {
    return GeometryOf<Extended>::ReferenceFigure(figure, layout);
}

Figure AdjustableFigure(const FigureDescription& figure, const Layout& layout,
                        std::int32_t radiusOffset) {
    return GeometryOf<Extended>::AdjustableFigure(figure, layout, radiusOffset);
}

Layout ComputeLayout(std::int32_t clientWidth, std::int32_t clientHeight) {
    return ComputeLayout(DefaultFigure(), clientWidth, clientHeight);
}

Figure RightFigure(const Layout& layout) {
    return ReferenceFigure(DefaultFigure(), layout);
}

Figure LeftFigure(const Layout& layout, std::int32_t radiusOffset) {
    return AdjustableFigure(DefaultFigure(), layout, radiusOffset);
}

// A base radius of 40 gives -39, which leaves a central radius of 1.
std::int32_t LowestRadiusOffset(const Layout& layout) {
    return 1 - layout.BaseRadius;
}

// With a base radius of 20, an old offset of -30 becomes -19.
std::int32_t StartingRadiusOffset(const Layout& layout, std::int32_t radiusOffset) {
    return std::max(radiusOffset, LowestRadiusOffset(layout));
}

} // namespace stimulus
