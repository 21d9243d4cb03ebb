#pragma once
// Where a figure can touch the canvas: what the tests' own pictures restore
// and where a redraw may write, found from the circles alone.
#include "stimulus/Geometry.h"

#include <QRect>

#include <algorithm>

// Every pixel that drawing `figure` with a pen of `penWidth` can touch.
inline QRect FigureBounds(const stimulus::Figure& figure, int penWidth) {
    // Half the pen lies outside the outline; two more pixels cover the
    // rasterizer's rounding at either edge.
    const int margin = std::max(1, penWidth) / 2 + 2;
    QRect bounds;
    for (const stimulus::Circle& circle : figure) {
        const int r = circle.R < 0 ? -circle.R : circle.R;
        bounds |= QRect(QPoint(circle.X - r - margin, circle.Y - r - margin),
                        QPoint(circle.X + r + margin, circle.Y + r + margin));
    }
    return bounds;
}
