/*
 * Closes the tracks still open, sorts all of them by band and column, and merges those that touch.
 * The rectangles then reach QRegion in the order setRects requires: top to bottom, left to right,
 * without overlap.
 */
#include "ChangedBands.h"

#include <numeric>

std::vector<ChangedBands::Track> ChangedBands::Ordered(std::vector<int>& bandEnds) const {
    // Placed by band first, counting, then sorted by column within each
    // band, which holds a few rectangles.
    bandEnds.assign((bottom_ - top_) / kRows + 2, 0);
    for (const Track& t : closed_)
        ++bandEnds[t.band + 1];
    // With 2, 0 and 3 rectangles in three bands, the sums give the starts 0, 2 and 2. Placing each
    // rectangle advances its band's start, which ends up as the band's end: 2, 2 and 5.
    std::partial_sum(bandEnds.begin(), bandEnds.end(), bandEnds.begin());
    std::vector<Track> ordered(closed_.size());
    for (const Track& t : closed_)
        ordered[bandEnds[t.band]++] = t;
    auto begin = ordered.begin();
    for (std::size_t band = 0; band + 1 < bandEnds.size(); ++band) {
        const auto end = ordered.begin() + bandEnds[band];
        std::sort(begin, end, [](const Track& a, const Track& b) { return a.from < b.from; });
        begin = end;
    }
    return ordered;
}

QRegion ChangedBands::Region() {
    for (Track& t : tracks_)
        Close(t);
    std::vector<int> bandEnds;
    const std::vector<Track> ordered = Ordered(bandEnds);
    std::vector<QRect> rects;
    for (std::size_t k = 0; k < ordered.size();) {
        const int band = ordered[k].band;
        const std::size_t end = std::size_t(bandEnds[band]);
        Track merged = ordered[k];
        // The + 1 joins neighbors as well as overlaps: 3..7 and 8..12 become 3..12.
        for (++k; k < end && ordered[k].from <= merged.to + 1; ++k)
            merged.to = std::max(merged.to, ordered[k].to);
        const int top = top_ + band * kRows;
        rects.emplace_back(QPoint(merged.from, top),
                           QPoint(merged.to, std::min(top + kRows - 1, bottom_)));
    }
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}
