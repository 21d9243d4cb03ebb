// Replacing a group of ellipses by another, writing only the pixels that
// change. The algorithm, for a newcomer, a file for each step:
//   1. Pair each ellipse of the old group with the one in its place in the
//      new, and place both on the image's rows (EllipsePairs; EllipseRows.h
//      keeps the rows of each shape, so a moved circle reads them instead of
//      solving them).
//   2. Mark the pairs that overlap another: there the order of drawing
//      decides a pixel (PairsApart). The figures are drawn apart, so most
//      pairs are alone.
//   3. Write each lone pair row by row (LonePairWriter), edge by edge where
//      the edges stayed apart as they moved, else by the difference of its
//      spans.
//   4. Write the overlapping pairs together by span difference, each pixel
//      taking the color of the last new ellipse over it, or the reference's
//      (OverlapWriter).
// Every changed run is added to the bands the window is told of
// (ReplacementTarget).
#include "EllipseReplacement.h"

#include "EllipsePairs.h"
#include "LonePairWriter.h"
#include "OverlapWriter.h"
#include "PairsApart.h"

#include <QRect>

#include <algorithm>
#include <atomic>
#include <climits>

std::uint64_t NewGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

QRect ReplacementReach(const EllipseRequest& request) {
    const int margin = PenMargin(request.Pen.Width);
    QRect reach;
    for (const std::vector<EllipseBox>* group : {&request.Drawn, &request.Next}) {
        for (const EllipseBox& box : *group) {
            const EllipseRaster raster(box, request.Pen.Width);
            if (raster.Top() <= raster.Bottom())
                reach |= QRect(QPoint(std::min(box.X1, box.X2) - margin, raster.Top()),
                               QPoint(std::max(box.X1, box.X2) + margin, raster.Bottom()));
        }
    }
    return reach;
}

QRegion ReplaceEllipses(QImage& image, const EllipseRequest& r, EllipseRowCache& cache,
                        PaintedPoints& painted) {
    if (image.width() == 0 || image.height() == 0)
        return {};
    const std::vector<EllipsePair> pairs = PairUp(r, image.height(), cache);
    int top = INT_MAX, bottom = INT_MIN;
    for (const EllipsePair& pair : pairs) {
        top = std::min(top, pair.first);
        bottom = std::max(bottom, pair.last);
    }
    if (top > bottom)
        return {};
    const std::vector<char> alone = MarkAlone(pairs);
    const int count = static_cast<int>(pairs.size());
    ReplacementTarget target(image, r, count, top, bottom, painted);
    for (int i = 0; i < count; ++i)
        if (alone[i] && pairs[i].Covers())
            WriteLonePair(target, pairs[i], 4 * i);
    std::vector<int> together; // last drawn first
    for (int i = count - 1; i >= 0; --i)
        if (!alone[i] && pairs[i].Covers())
            together.push_back(i);
    if (!together.empty())
        WriteOverlapping(target, pairs, together);
    return target.Bands.Region();
}
