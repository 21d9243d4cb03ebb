// Replacing a group of ellipses by another, writing only the pixels that
// change. The algorithm, for a newcomer:
//   1. Pair each ellipse of the old group with the one in its place in the
//      new, and place both on the image's rows (EllipseRows.h keeps the rows
//      of each shape, so a moved circle reads them instead of solving them).
//   2. Mark the pairs that overlap another: there the order of drawing
//      decides a pixel. The figures are drawn apart, so most pairs are alone.
//   3. Write each lone pair row by row. Where both rows have an interior and
//      each of the four edges stayed clear of the others as it moved, the
//      pixels between an edge's old and new column all take one color: the
//      row is written edge by edge. Other rows are written by the difference
//      of their spans, colored by the new row or the reference.
//   4. Write the overlapping pairs together by span difference, each pixel
//      taking the color of the last new ellipse over it, or the reference's.
// Every changed run is added to the bands the window is told of.
#include "EllipseReplacement.h"

#include "ChangedBands.h"
#include "Color.h"
#include "EllipseRows.h"
#include "ReferenceRows.h"

#include <QRect>

#include <algorithm>
#include <atomic>
#include <climits>

namespace {

// Where a pixel's color can differ between two rows of one ellipse: the
// symmetric difference of two spans, as at most two spans.
inline int Difference(const Span& a, const Span& b, Span out[2]) {
    if (a == b)
        return 0;
    if (a.Empty() || b.Empty() || a.Right < b.Left || b.Right < a.Left) {
        int n = 0;
        if (!a.Empty())
            out[n++] = a;
        if (!b.Empty())
            out[n++] = b;
        return n;
    }
    int n = 0;
    if (a.Left != b.Left)
        out[n++] = Span{std::min(a.Left, b.Left), std::max(a.Left, b.Left) - 1};
    if (a.Right != b.Right)
        out[n++] = Span{std::min(a.Right, b.Right) + 1, std::max(a.Right, b.Right)};
    return n;
}

// Where a pixel's color can differ between two rows: the differences of
// their outer and of their inner spans, at most four spans.
inline int RowDifference(const RowSpans& old, const RowSpans& now, Span out[4]) {
    const int n = Difference(old.Outer, now.Outer, out);
    return n + Difference(old.Inner, now.Inner, out + n);
}

// Columns from..to of a row in one color, none when to < from; runs are
// mostly a pixel or two long.
inline void FillRun(QRgb* line, int from, int to, QRgb color) {
    if (from == to)
        line[from] = color;
    else if (from < to)
        std::fill(line + from, line + to + 1, color);
}

} // namespace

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

namespace {

// The columns of a row of an ellipse that hold all it changes from `old` to
// `now`: its two outline stretches, or where the interiors do not overlap
// the whole. The window is told of these, a pen's width more than changed,
// as fewer and wider rectangles than the pixels changed.
int ChangedStretches(const RowSpans& old, const RowSpans& now, Span out[2]) {
    if (old.Outer.Empty() || now.Outer.Empty()) {
        out[0] = old.Outer.Empty() ? now.Outer : old.Outer;
        return 1;
    }
    const Span hull{std::min(old.Outer.Left, now.Outer.Left),
                    std::max(old.Outer.Right, now.Outer.Right)};
    const int middleLeft = std::max(old.Inner.Left, now.Inner.Left);
    const int middleRight = std::min(old.Inner.Right, now.Inner.Right);
    if (old.Inner.Empty() || now.Inner.Empty() || middleLeft > middleRight) {
        out[0] = hull;
        return 1;
    }
    out[0] = Span{hull.Left, middleLeft - 1};
    out[1] = Span{middleRight + 1, hull.Right};
    return 2;
}

// The columns either of a pair of rows covers; empty if neither covers any.
Span Hull(const RowSpans& old, const RowSpans& now) {
    if (old.Outer.Empty())
        return now.Outer;
    if (now.Outer.Empty())
        return old.Outer;
    return Span{std::min(old.Outer.Left, now.Outer.Left),
                std::max(old.Outer.Right, now.Outer.Right)};
}

// An ellipse of the old group and the one in its place in the new.
struct Pair {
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

// Whether another pair comes into the columns of `a` on some row, so that
// which of them shows there depends on the order they are drawn in.
bool Meet(const Pair& a, const Pair& b) {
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

// The four edges of a row of an ellipse, in image columns: where its
// outline starts and ends, and where its interior does.
struct RowEdges {
    int OuterLeft, InnerLeft, InnerRight, OuterRight;

    RowEdges(const RowSpans& row, int dx)
        : OuterLeft(row.Outer.Left + dx), InnerLeft(row.Inner.Left + dx),
          InnerRight(row.Inner.Right + dx), OuterRight(row.Outer.Right + dx) {}
    friend bool operator==(const RowEdges&, const RowEdges&) = default;
};

// Whether each edge of a row stayed clear of the others as it moved from
// `old` to `now`, so that the pixels an edge crossed all take one color.
bool EdgesApart(const RowEdges& old, const RowEdges& now) {
    return std::max(old.OuterLeft, now.OuterLeft) < std::min(old.InnerLeft, now.InnerLeft) &&
           std::max(old.InnerLeft, now.InnerLeft) <= std::min(old.InnerRight, now.InnerRight) &&
           std::max(old.InnerRight, now.InnerRight) < std::min(old.OuterRight, now.OuterRight);
}

// How far ahead of the row being written the next rows' memory is asked for.
constexpr int kRowsAhead = 8;

// Step 1: the pairs, each placed on the image's rows.
std::vector<Pair> PairUp(const EllipseRequest& r, int height, EllipseRowCache& cache) {
    const std::size_t count = std::max(r.Drawn.size(), r.Next.size());
    std::vector<Pair> pairs(count);
    for (std::size_t i = 0; i < count; ++i) {
        Pair& pair = pairs[i];
        for (const bool next : {false, true}) {
            const std::vector<EllipseBox>& group = next ? r.Next : r.Drawn;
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

// Step 2: which pairs no other comes near.
std::vector<char> MarkAlone(const std::vector<Pair>& pairs) {
    std::vector<char> alone(pairs.size(), 1);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        for (std::size_t j = i + 1; j < pairs.size(); ++j)
            if (pairs[i].Covers() && pairs[j].Covers() && Meet(pairs[i], pairs[j]))
                alone[i] = alone[j] = 0;
    return alone;
}

// Steps 3 and 4: the writing, into one image, of one request's pairs.
class Replacement {
  public:
    Replacement(QImage& image, const EllipseRequest& r, int pairs, int top, int bottom)
        : pen_(ToQColor(r.Pen.Color).rgb()), brush_(ToQColor(r.Brush.Color).rgb()),
          reference_(r.Reference), bits_(image.bits()), stride_(image.bytesPerLine()),
          lastX_(image.width() - 1), bands_(4 * pairs, top, bottom) {}

    // Per pair four tracks: both ends of its outline's outer and inner
    // edges, or for a lone pair its two outline stretches.
    void WriteAlone(const Pair& pair, int track);
    void WriteTogether(const std::vector<Pair>& pairs, const std::vector<int>& together);
    QRegion Changed() { return bands_.Region(); }

  private:
    QRgb* Line(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }
    void Fill(QRgb* line, int from, int to, QRgb color) const {
        FillRun(line, std::max(from, 0), std::min(to, lastX_), color);
    }
    void FillReference(QRgb* line, int y, int from, int to);
    void Paint(QRgb* line, int y, int from, int to, const RowSpans& now);
    void WriteRow(int track, int y, const RowSpans& old, const RowSpans& now);
    void WriteShared(const Pair& pair, int track);
    void WriteEdges(int y, const RowEdges& old, const RowEdges& now, ChangedBands::Track& left,
                    ChangedBands::Track& right);
    void WriteCovered(int y, int track, const RowSpans& old, const RowSpans& now,
                      const std::vector<RowSpans>& covering);

    const QRgb pen_, brush_;
    ReferenceRows reference_;
    uchar* const bits_;
    const qsizetype stride_;
    const int lastX_;
    ChangedBands bands_;
};

void Replacement::FillReference(QRgb* line, int y, int from, int to) {
    from = std::max(from, 0);
    to = std::min(to, lastX_);
    if (from <= to)
        reference_.Copy(y, from, to, line);
}

// Columns from..to of row y as a lone pair's new row colors them.
void Replacement::Paint(QRgb* line, int y, int from, int to, const RowSpans& now) {
    if (now.Outer.Empty()) {
        FillReference(line, y, from, to);
        return;
    }
    FillReference(line, y, from, std::min(to, now.Outer.Left - 1));
    if (now.Inner.Empty()) {
        Fill(line, std::max(from, now.Outer.Left), std::min(to, now.Outer.Right), pen_);
    } else {
        Fill(line, std::max(from, now.Outer.Left), std::min(to, now.Inner.Left - 1), pen_);
        Fill(line, std::max(from, now.Inner.Left), std::min(to, now.Inner.Right), brush_);
        Fill(line, std::max(from, now.Inner.Right + 1), std::min(to, now.Outer.Right), pen_);
    }
    FillReference(line, y, std::max(from, now.Outer.Right + 1), to);
}

// A row of a lone pair in general: what changed, colored by the new row or
// the reference.
void Replacement::WriteRow(int track, int y, const RowSpans& old, const RowSpans& now) {
    if (old == now)
        return;
    QRgb* line = Line(y);
    Span spans[4];
    const int n = RowDifference(old, now, spans);
    for (int k = 0; k < n; ++k)
        Paint(line, y, spans[k].Left, spans[k].Right, now);
    Span stretches[2];
    const int m = ChangedStretches(old, now, stretches);
    for (int k = 0; k < m; ++k) {
        const int from = std::max(0, stretches[k].Left);
        const int to = std::min(lastX_, stretches[k].Right);
        if (from <= to)
            bands_.Add(track + k, y, from, to);
    }
}

void Replacement::WriteAlone(const Pair& pair, int track) {
    // Rows both groups cover, the most of them, read straight from the kept
    // shapes; the rest one by one.
    const int both = std::max(pair.old.Top(), pair.now.Top());
    const int bothLast = std::min(pair.old.Bottom(), pair.now.Bottom());
    for (int y = pair.first; y <= pair.last; ++y) {
        if (y == both && both <= bothLast)
            y = bothLast + 1;
        if (y <= pair.last)
            WriteRow(track, y, pair.old.At(y), pair.now.At(y));
    }
    if (both <= bothLast)
        WriteShared(pair, track);
}

// The rows of a lone pair that both its ellipses cover.
void Replacement::WriteShared(const Pair& pair, int track) {
    const int first = std::max(pair.old.Top(), pair.now.Top());
    const int last = std::min(pair.old.Bottom(), pair.now.Bottom());
    const RowSpans* o = pair.old.Kept(first);
    const RowSpans* n = pair.now.Kept(first);
    const int odx = pair.old.Dx(), ndx = pair.now.Dx();
    // A pair within the image's columns is written without clipping.
    const bool inside = pair.reach.left() >= 0 && pair.reach.right() <= lastX_;
    const auto rowsAhead = reinterpret_cast<std::uintptr_t>(bits_) + kRowsAhead * stride_;
    ChangedBands::Track left, right; // each side's outline, gathered band by band here
    for (int y = first; y <= last; ++y, ++o, ++n) {
        // Each row lies on a page of its own, which in small pages (the
        // memory the window system shares) costs a walk of the page tables:
        // start the walk for a row ahead at the outline's ends, which move
        // little from row to row. A prefetch never faults, so the address is
        // left unchecked, and worked out as an integer.
        const std::uintptr_t ahead = rowsAhead + std::uintptr_t(y) * stride_;
        __builtin_prefetch(
            reinterpret_cast<const void*>(ahead + 4 * std::uintptr_t(n->Outer.Left + ndx)), 1);
        __builtin_prefetch(
            reinterpret_cast<const void*>(ahead + 4 * std::uintptr_t(n->Outer.Right + ndx)), 1);
        const RowEdges old(*o, odx), now(*n, ndx);
        if (old == now)
            continue;
        if (inside && !o->Inner.Empty() && !n->Inner.Empty() && EdgesApart(old, now))
            WriteEdges(y, old, now, left, right);
        else
            WriteRow(track, y, pair.old.At(y), pair.now.At(y));
    }
    bands_.Close(left);
    bands_.Close(right);
}

// A row whose edges stayed apart: between an edge's old and new column the
// pixels all take one color.
void Replacement::WriteEdges(int y, const RowEdges& old, const RowEdges& now,
                             ChangedBands::Track& left, ChangedBands::Track& right) {
    QRgb* line = Line(y);
    if (now.OuterLeft < old.OuterLeft)
        FillRun(line, now.OuterLeft, old.OuterLeft - 1, pen_);
    else if (now.OuterLeft > old.OuterLeft)
        reference_.Copy(y, old.OuterLeft, now.OuterLeft - 1, line);
    if (now.InnerLeft < old.InnerLeft)
        FillRun(line, now.InnerLeft, old.InnerLeft - 1, brush_);
    else if (now.InnerLeft > old.InnerLeft)
        FillRun(line, old.InnerLeft, now.InnerLeft - 1, pen_);
    if (now.InnerRight > old.InnerRight)
        FillRun(line, old.InnerRight + 1, now.InnerRight, brush_);
    else if (now.InnerRight < old.InnerRight)
        FillRun(line, now.InnerRight + 1, old.InnerRight, pen_);
    if (now.OuterRight > old.OuterRight)
        FillRun(line, old.OuterRight + 1, now.OuterRight, pen_);
    else if (now.OuterRight < old.OuterRight)
        reference_.Copy(y, now.OuterRight + 1, old.OuterRight, line);
    // The window is told of each side's outline, a pen's width more than
    // changed, as fewer and wider rectangles.
    if (old.OuterLeft != now.OuterLeft || old.InnerLeft != now.InnerLeft)
        bands_.Add(left, y, std::min(old.OuterLeft, now.OuterLeft),
                   std::max(old.InnerLeft, now.InnerLeft) - 1);
    if (old.InnerRight != now.InnerRight || old.OuterRight != now.OuterRight)
        bands_.Add(right, y, std::min(old.InnerRight, now.InnerRight) + 1,
                   std::max(old.OuterRight, now.OuterRight));
}

// `together`: the pairs that are not alone, last drawn first.
void Replacement::WriteTogether(const std::vector<Pair>& pairs, const std::vector<int>& together) {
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
            WriteCovered(y, 4 * i, pairs[i].old.At(y), pairs[i].now.At(y), covering);
    }
}

// A row of a pair that others overlap: by the difference of its spans.
void Replacement::WriteCovered(int y, int track, const RowSpans& old, const RowSpans& now,
                               const std::vector<RowSpans>& covering) {
    if (old == now)
        return;
    QRgb* line = Line(y);
    Span spans[4];
    const int n = RowDifference(old, now, spans);
    for (int k = 0; k < n; ++k) {
        const int from = std::max(0, spans[k].Left), to = std::min(lastX_, spans[k].Right);
        if (from > to)
            continue;
        for (int x = from; x <= to; ++x) {
            // The last ellipse drawn over a pixel decides its color; the
            // reference shows only where none does.
            const auto last = std::find_if(covering.begin(), covering.end(),
                                           [x](const RowSpans& c) { return c.Outer.Contains(x); });
            line[x] = last == covering.end()    ? reference_.At(x, y)
                      : last->Inner.Contains(x) ? brush_
                                                : pen_;
        }
        bands_.Add(track + k, y, from, to);
    }
}

} // namespace

QRegion ReplaceEllipses(QImage& image, const EllipseRequest& r, EllipseRowCache& cache) {
    if (image.width() == 0 || image.height() == 0)
        return {};
    const std::vector<Pair> pairs = PairUp(r, image.height(), cache);
    int top = INT_MAX, bottom = INT_MIN;
    for (const Pair& pair : pairs) {
        top = std::min(top, pair.first);
        bottom = std::max(bottom, pair.last);
    }
    if (top > bottom)
        return {};
    const std::vector<char> alone = MarkAlone(pairs);
    const int count = static_cast<int>(pairs.size());
    Replacement replacement(image, r, count, top, bottom);
    for (int i = 0; i < count; ++i)
        if (alone[i] && pairs[i].Covers())
            replacement.WriteAlone(pairs[i], 4 * i);
    std::vector<int> together; // last drawn first
    for (int i = count - 1; i >= 0; --i)
        if (!alone[i] && pairs[i].Covers())
            together.push_back(i);
    if (!together.empty())
        replacement.WriteTogether(pairs, together);
    return replacement.Changed();
}
