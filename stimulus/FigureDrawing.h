#pragma once
// Puts the figures on a canvas. The adjustable figure is redrawn by restoring
// the reference scene (ground, instruction line, reference figure) where it
// stood and drawing it anew on top, so the figure the user compares against
// stays whole however far the adjustable one grows.
#include "Geometry.h"
#include "raster/Canvas.h"
#include "raster/ReferenceSnapshot.h"

namespace stimulus {

// The ellipse in the box (X - R, Y - R) to (X + R, Y + R), current pen and brush.
void DrawCircle(TCanvas& canvas, const Circle& circle);

// The figure's circles in their drawing order.
void DrawFigure(TCanvas& canvas, const Figure& figure);

// Replaces the adjustable figure at `oldOffset` by the one at `newOffset`,
// in black whatever the pen's colour, at the pen's width. The canvas must
// hold the scene `reference` was taken of with the adjustable figure at
// `oldOffset` drawn on top; when the offsets are equal the figure may also
// be absent (trial start). Only pixels that change are written, and only
// they are reported.
void RedrawAdjustableFigure(TCanvas& canvas, ReferenceSnapshot& reference,
                            const FigureDescription& figure, const Layout& layout,
                            std::int32_t oldOffset, std::int32_t newOffset);

// The same for the default figure, whose adjustable figure is on the left.
void RedrawLeftFigure(TCanvas& canvas, ReferenceSnapshot& reference, const Layout& layout,
                      std::int32_t oldOffset, std::int32_t newOffset);

} // namespace stimulus
