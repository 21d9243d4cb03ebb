#include "FigureDrawing.h"

#include <vector>

namespace stimulus {

void DrawCircle(TCanvas& canvas, const Circle& circle) {
    canvas.Ellipse(circle.X - circle.R, circle.Y - circle.R, circle.X + circle.R,
                   circle.Y + circle.R);
}

void DrawFigure(TCanvas& canvas, const Figure& figure) {
    for (const Circle& circle : figure)
        DrawCircle(canvas, circle);
}

namespace {

std::vector<EllipseBox> Boxes(const Figure& figure) {
    std::vector<EllipseBox> boxes;
    for (const Circle& c : figure)
        boxes.push_back(EllipseBox{c.X - c.R, c.Y - c.R, c.X + c.R, c.Y + c.R});
    return boxes;
}

} // namespace

void RedrawLeftFigure(TCanvas& canvas, const TCanvas& reference, const Layout& layout,
                      std::int32_t oldOffset, std::int32_t newOffset) {
    canvas.Pen.Color = clBlack;
    const Figure next = LeftFigure(layout, newOffset);
    // Drawing a figure over itself changes nothing, and at a trial start it
    // is not on the canvas yet: either way, it is drawn whole, over nothing.
    const std::vector<EllipseBox> drawn =
        oldOffset == newOffset ? std::vector<EllipseBox>{} : Boxes(LeftFigure(layout, oldOffset));
    canvas.ReplaceEllipses(drawn, Boxes(next), reference);
}

} // namespace stimulus
