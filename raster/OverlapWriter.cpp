#include "OverlapWriter.h"

#include "RowDifference.h"

#include <climits>

namespace {

// A row of a pair that others overlap: by the difference of its spans.
// `covering`: the new group's rows on row y, last drawn first.
void WriteCovered(ReplacementTarget& t, int y, int track, const RowSpans& old, const RowSpans& now,
                  const std::vector<RowSpans>& covering) {
    if (old == now)
        return;
    QRgb* line = t.Line(y);
    Span spans[4];
    const int n = RowDifference(old, now, spans);
    for (int k = 0; k < n; ++k) {
        const int from = std::max(0, spans[k].Left), to = std::min(t.LastX, spans[k].Right);
        if (from > to)
            continue;
        for (int x = from; x <= to; ++x) {
            // The last ellipse drawn over a pixel decides its color; the
            // reference shows only where none does.
            const auto last = std::find_if(covering.begin(), covering.end(),
                                           [x](const RowSpans& c) { return c.Outer.Contains(x); });
            line[x] = last == covering.end()    ? t.Reference.At(x, y)
                      : last->Inner.Contains(x) ? t.BrushColor
                                                : t.PenColor;
        }
        t.Bands.Add(track + k, y, from, to);
    }
}

} // namespace

void WriteOverlapping(ReplacementTarget& target, const std::vector<EllipsePair>& pairs,
                      const std::vector<int>& together) {
    // Pixel by pixel, colors read from the reference among them.
    target.Painted.Spoil();
    int first = INT_MAX, last = INT_MIN;
    for (const int i : together) {
        first = std::min(first, pairs[i].first);
        last = std::max(last, pairs[i].last);
    }
    std::vector<RowSpans> covering; // of the new group on the row, last drawn first
    for (int y = first; y <= last; ++y) {
        covering.clear();
        for (const int i : together)
            if (const RowSpans now = pairs[i].now.At(y); !now.Outer.Empty())
                covering.push_back(now);
        for (const int i : together)
            WriteCovered(target, y, 4 * i, pairs[i].old.At(y), pairs[i].now.At(y), covering);
    }
}
