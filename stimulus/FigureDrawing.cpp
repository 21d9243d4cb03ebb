#include "FigureDrawing.h"

#include <vector>

namespace stimulus {

namespace {

// The box (X - R, Y - R) to (X + R, Y + R) the circle is inscribed in.
EllipseBox BoxOf(const Circle& c) {
    return EllipseBox{c.X - c.R, c.Y - c.R, c.X + c.R, c.Y + c.R};
}

std::vector<EllipseBox> Boxes(const Figure& figure) {
    std::vector<EllipseBox> boxes;
    for (const Circle& circle : figure)
        boxes.push_back(BoxOf(circle));
    return boxes;
}

} // namespace

void DrawCircle(TCanvas& canvas, const Circle& circle) {
    const EllipseBox box = BoxOf(circle);
    canvas.Ellipse(box.X1, box.Y1, box.X2, box.Y2);
}

void DrawFigure(TCanvas& canvas, const Figure& figure) {
    for (const Circle& circle : figure)
        DrawCircle(canvas, circle);
}

void RedrawAdjustableFigure(TCanvas& canvas, ReferenceSnapshot& reference,
                            const FigureDescription& figure, const Layout& layout,
                            std::int32_t oldOffset, std::int32_t newOffset) {
    canvas.Pen.Color = clBlack;
    // Drawing a figure over itself changes nothing, and at a trial start it
    // is not on the canvas yet: either way, it is drawn whole, over nothing.
    const std::vector<EllipseBox> drawn = oldOffset == newOffset
                                              ? std::vector<EllipseBox>{}
                                              : Boxes(AdjustableFigure(figure, layout, oldOffset));
    canvas.ReplaceEllipses(drawn, Boxes(AdjustableFigure(figure, layout, newOffset)), reference);
}

void RedrawLeftFigure(TCanvas& canvas, ReferenceSnapshot& reference, const Layout& layout,
                      std::int32_t oldOffset, std::int32_t newOffset) {
    RedrawAdjustableFigure(canvas, reference, DefaultFigure(), layout, oldOffset, newOffset);
}

} // namespace stimulus
