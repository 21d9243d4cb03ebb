/*
 * Matches old and new ellipses by their index in the two groups, places each through the row cache
 * and unites the areas they reach.
 */
#include "EllipsePairs.h"

std::vector<EllipsePair> PairUp(const EllipseRequest& r, int height, EllipseRowCache& cache) {
    const std::size_t count = std::max(r.Drawn.size(), r.Next.size());
    std::vector<EllipsePair> pairs(count);
    for (std::size_t i = 0; i < count; ++i) {
        EllipsePair& pair = pairs[i];
        for (const bool next : {false, true}) {
            const std::vector<EllipseBox>& group = next ? r.Next : r.Drawn;
            // With 3 ellipses drawn and 5 next, pairs 3 and 4 get no old side.
            if (i >= group.size())
                continue;
            const EllipseBox& box = group[i];
            pair.Place(next ? pair.now : pair.old, cache.Place(box, r.Pen.Width, height));
            pair.Hold(box, r.Pen.Width);
            pair.reach |= PenReach(box.X1, box.Y1, box.X2, box.Y2, r.Pen.Width);
        }
    }
    return pairs;
}
