#pragma once
// The first step of a replacement: each ellipse of the old group paired with
// the one in its place in the new, both placed on the image's rows.
#include "EllipseReplacement.h"

#include <QRect>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

struct EllipsePair {
    PlacedRows old, now;
    QRect reach; // around both boxes, pen included
    // A circle holding every pixel either covers, in half pixels: around the
    // old center, or the new one where there is no old.
    std::int64_t centerX = 0, centerY = 0, radius = -1;
    int first = INT_MAX, last = INT_MIN; // rows either covers
    bool Covers() const { return first <= last; }
    void Hold(const EllipseBox& box, int pen) {
        const std::int64_t x = std::int64_t(box.X1) + box.X2, y = std::int64_t(box.Y1) + box.Y2;
        const std::int64_t r = std::max(std::llabs(std::int64_t(box.X2) - box.X1),
                                        std::llabs(std::int64_t(box.Y2) - box.Y1)) +
                               std::max(1, pen);
        if (radius < 0) {
            centerX = x, centerY = y, radius = r;
        } else {
            // Moving the center by dx and dy moves no point further than
            // |dx| + |dy|.
            radius = std::max<std::int64_t>(radius,
                                            std::llabs(x - centerX) + std::llabs(y - centerY) + r);
        }
    }
    void Place(PlacedRows& side, PlacedRows rows) {
        side = std::move(rows);
        if (side.Top() <= side.Bottom()) {
            first = std::min(first, side.Top());
            last = std::max(last, side.Bottom());
        }
    }
};

// The request's pairs on the rows 0..height - 1, in drawing order.
std::vector<EllipsePair> PairUp(const EllipseRequest& request, int height, EllipseRowCache& cache);
