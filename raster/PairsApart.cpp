#include "PairsApart.h"

namespace {

// The columns either of a pair of rows covers; empty if neither covers any.
Span Hull(const RowSpans& old, const RowSpans& now) {
    if (old.Outer.Empty())
        return now.Outer;
    if (now.Outer.Empty())
        return old.Outer;
    return Span{std::min(old.Outer.Left, now.Outer.Left),
                std::max(old.Outer.Right, now.Outer.Right)};
}

// Whether another pair comes into the columns of `a` on some row, so that
// which of them shows there depends on the order they are drawn in.
bool Meet(const EllipsePair& a, const EllipsePair& b) {
    // Circles apart hold rows apart: the common case, figures being drawn
    // apart, answered without reading a row.
    using Wide = __int128;
    const Wide dx = a.centerX - b.centerX, dy = a.centerY - b.centerY;
    const Wide reach = Wide(a.radius) + b.radius + 2;
    if (dx * dx + dy * dy > reach * reach)
        return false;
    const QRect both = a.reach & b.reach;
    if (both.isEmpty())
        return false;
    const int from = std::max({a.first, b.first, both.top()});
    const int to = std::min({a.last, b.last, both.bottom()});
    for (int y = from; y <= to; ++y) {
        const Span p = Hull(a.old.At(y), a.now.At(y)), q = Hull(b.old.At(y), b.now.At(y));
        if (!p.Empty() && !q.Empty() && p.Left <= q.Right && q.Left <= p.Right)
            return true;
    }
    return false;
}

} // namespace

std::vector<char> MarkAlone(const std::vector<EllipsePair>& pairs) {
    std::vector<char> alone(pairs.size(), 1);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        for (std::size_t j = i + 1; j < pairs.size(); ++j)
            if (pairs[i].Covers() && pairs[j].Covers() && Meet(pairs[i], pairs[j]))
                alone[i] = alone[j] = 0;
    return alone;
}
