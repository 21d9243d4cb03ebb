#pragma once
// Puts the figures on a canvas. The left figure is redrawn by restoring the
// reference scene (ground, instruction line, right figure) where it stood and
// drawing it anew on top, so the figure the user compares against stays whole
// however far the left one grows.
#include "Geometry.h"
#include "raster/Canvas.h"
#include "raster/ReferenceSnapshot.h"

namespace stimulus {

// The ellipse in the box (X - R, Y - R) to (X + R, Y + R), current pen and brush.
void DrawCircle(TCanvas& canvas, const Circle& circle);

// The figure's circles in their drawing order.
void DrawFigure(TCanvas& canvas, const Figure& figure);

// Replaces the left figure at `oldOffset` by the one at `newOffset`, in
// black whatever the pen's colour, at the pen's width. The canvas must hold
// the scene `reference` was taken of with the left figure at `oldOffset`
// drawn on top; when the offsets are equal the figure may also be absent
// (trial start). Only pixels that change are written, and only they are
// reported.
void RedrawLeftFigure(TCanvas& canvas, ReferenceSnapshot& reference, const Layout& layout,
                      std::int32_t oldOffset, std::int32_t newOffset);

} // namespace stimulus
