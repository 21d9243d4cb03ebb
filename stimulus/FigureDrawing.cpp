#include "FigureDrawing.h"

#include <algorithm>

namespace stimulus {

void DrawCircle(TCanvas& canvas, const Circle& circle) {
    canvas.Ellipse(circle.X - circle.R, circle.Y - circle.R, circle.X + circle.R,
                   circle.Y + circle.R);
}

void DrawFigure(TCanvas& canvas, const Figure& figure) {
    for (const Circle& circle : figure)
        DrawCircle(canvas, circle);
}

QRect FigureBounds(const Figure& figure, int penWidth) {
    // Half the pen lies outside the outline; two more pixels cover the
    // rasterizer's rounding at either edge.
    const int margin = std::max(1, penWidth) / 2 + 2;
    QRect bounds;
    for (const Circle& circle : figure) {
        const int r = circle.R < 0 ? -circle.R : circle.R;
        bounds |= QRect(QPoint(circle.X - r - margin, circle.Y - r - margin),
                        QPoint(circle.X + r + margin, circle.Y + r + margin));
    }
    return bounds;
}

void RedrawLeftFigure(TCanvas& canvas, const TCanvas& reference, const Layout& layout,
                      std::int32_t oldOffset, std::int32_t newOffset) {
    const QRect old = FigureBounds(LeftFigure(layout, oldOffset), canvas.Pen.Width);
    canvas.CopyRect(old, reference, old);
    canvas.Pen.Color = clBlack;
    DrawFigure(canvas, LeftFigure(layout, newOffset));
}

} // namespace stimulus
