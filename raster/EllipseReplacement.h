#pragma once
// Replacing ellipses drawn in order over a reference by another such group,
// writing only the pixels that change, so that the cost follows the outlines
// that move, not the area they enclose.
#include "EllipseRaster.h"
#include "EllipseRows.h"
#include "PenBrushFont.h"

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <memory>
#include <vector>

class PaintedPoints;

// Where a row of the reference is all one color but for the columns
// Left..Right (none when Right < Left): what lies under a figure is mostly
// uniform ground, known without reading it. The pixels of Left..Right start
// at DetailAt of the rows' Detail.
struct UniformRow {
    QRgb Color;
    int Left, Right;
    std::size_t DetailAt = 0;
};

// A reference held as rows of one color and the pixels of their details
// alone, which for a figure over the ground are none.
struct HeldRows {
    std::vector<UniformRow> Rows;
    std::vector<QRgb> Detail;
};

// The reference the ellipses were drawn over, as far as it is held: Area,
// the ground beyond it. Within Area, every pixel of Pixels (sharing its
// owner's), or where Held is there, its rows instead.
struct ReferenceView {
    QImage Pixels;
    QRect Area;
    std::shared_ptr<const HeldRows> Held;
    TColor Ground = clWhite;
    // Changes whenever what the view shows may have changed.
    std::uint64_t Generation = 0;
};

// A key no view has had yet.
std::uint64_t NewGeneration();

struct EllipseRequest {
    std::vector<EllipseBox> Drawn, Next;
    ReferenceView Reference;
    TPen Pen;
    TBrush Brush;
};

// Every pixel the ellipses of both groups may touch, in the rows each covers.
QRect ReplacementReach(const EllipseRequest& request);

// Writes the request into `image`, which holds Reference with Drawn on top, and
// returns the pixels changed as rectangles in bands of rows that follow the
// outlines, for the window to repaint just those.
// `rows` keeps the spans of shapes met before, for the next replacement;
// `painted`, cleared for the image, is given the pixels written, with their
// colors.
QRegion ReplaceEllipses(QImage& image, const EllipseRequest& request, EllipseRowCache& rows,
                        PaintedPoints& painted);
