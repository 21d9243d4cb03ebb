#include "EllipseReplacement.h"

#include "Color.h"
#include "EllipseRows.h"

#include <QRect>

#include <algorithm>
#include <atomic>
#include <climits>
#include <numeric>

namespace {

// Where a pixel's colour can differ between two rows of one ellipse: the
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

// Columns from..to of a row in one colour, none when to < from; runs are
// mostly a pixel or two long.
inline void FillRun(QRgb* line, int from, int to, QRgb colour) {
    if (from == to)
        line[from] = colour;
    else if (from < to)
        std::fill(line + from, line + to + 1, colour);
}

// Rows of a band: the changed columns go to the window as one rectangle per
// track (a stretch of outline that changes) and band of this many rows.
constexpr int kBandRows = 16;

// How far ahead of the row being written the next rows' memory is asked for.
constexpr int kRowsAhead = 8;

// The rectangles the window is told of. Bands line up across tracks, so the
// rectangles sorted by band and column, those that touch merged, are the
// banded rectangles a region is made of.
class ChangedBands {
  public:
    // Rows top..bottom, which every rectangle stays within.
    ChangedBands(int tracks, int top, int bottom) : tracks_(tracks), top_(top), bottom_(bottom) {}

    // The changed columns of one band of a track.
    struct Track {
        int band = -1, from = 0, to = -1;
    };

    // Columns from..to changed on row y; a track's rows come in order.
    void Add(int track, int y, int from, int to) { Add(tracks_[track], y, from, to); }
    // The same for a track its writer keeps, handed over by Close.
    void Add(Track& t, int y, int from, int to) {
        const int band = static_cast<unsigned>(y - top_) / kBandRows;
        if (t.band != band) {
            Close(t);
            t = Track{band, from, to};
        } else {
            t.from = std::min(t.from, from);
            t.to = std::max(t.to, to);
        }
    }
    void Close(Track& t) {
        if (t.band >= 0)
            closed_.push_back(t);
        t.band = -1;
    }

    QRegion Region() {
        for (Track& t : tracks_)
            Close(t);
        // Placed by band first, counting, then sorted by column within each
        // band, which holds a few rectangles.
        std::vector<int> next((bottom_ - top_) / kBandRows + 2, 0);
        for (const Track& t : closed_)
            ++next[t.band + 1];
        std::partial_sum(next.begin(), next.end(), next.begin());
        std::vector<Track> ordered(closed_.size());
        for (const Track& t : closed_)
            ordered[next[t.band]++] = t;
        std::vector<QRect> rects;
        for (std::size_t k = 0; k < ordered.size();) {
            const int band = ordered[k].band;
            const auto end = ordered.begin() + next[band];
            std::sort(ordered.begin() + k, end,
                      [](const Track& a, const Track& b) { return a.from < b.from; });
            while (ordered.begin() + k < end) {
                Track merged = ordered[k];
                for (++k; ordered.begin() + k < end && ordered[k].from <= merged.to + 1; ++k)
                    merged.to = std::max(merged.to, ordered[k].to);
                const int top = top_ + band * kBandRows;
                rects.emplace_back(QPoint(merged.from, top),
                                   QPoint(merged.to, std::min(top + kBandRows - 1, bottom_)));
            }
        }
        QRegion region;
        if (!rects.empty())
            region.setRects(rects.data(), static_cast<int>(rects.size()));
        return region;
    }

  private:
    std::vector<Track> tracks_;
    std::vector<Track> closed_;
    const int top_, bottom_;
};

} // namespace

std::uint64_t NewUnderKey() {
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

// The reference: what shows where no ellipse of the new group does.
class Reference {
  public:
    explicit Reference(const UnderView& under)
        : ground_(ToQColor(under.Ground).rgb()), bits_(under.Pixels.constBits()),
          stride_(under.Pixels.bytesPerLine()), area_(under.Origin, under.Pixels.size()),
          plain_(under.Plain.get()) {}

    QRgb At(int x, int y) {
        if (y != y_) [[unlikely]]
            StartRow(y);
        if (x < areaLeft_ || x > areaRight_)
            return ground_;
        return x < detailLeft_ || x > detailRight_ ? colour_ : line_[x];
    }

    // Columns from..to of row y into `out`, run by run.
    void Copy(int y, int from, int to, QRgb* out) {
        if (y != y_) [[unlikely]]
            StartRow(y);
        // Most runs lie in the plain ground on either side of the detail.
        if (from >= areaLeft_ && to <= areaRight_ && (to < detailLeft_ || from > detailRight_)) {
            std::fill(out + from, out + to + 1, colour_);
            return;
        }
        int x = Fill(out, from, std::min(to, areaLeft_ - 1), ground_);
        x = Fill(out, x, std::min(to, detailLeft_ - 1), colour_);
        if (const int end = std::min(to, detailRight_); x <= end) {
            std::copy(line_ + x, line_ + end + 1, out + x);
            x = end + 1;
        }
        x = Fill(out, x, std::min(to, areaRight_), colour_);
        Fill(out, x, to, ground_);
    }

  private:
    // Columns x..end, if any, in one colour; returns the column after them.
    static int Fill(QRgb* out, int x, int end, QRgb colour) {
        if (x > end)
            return x;
        std::fill(out + x, out + end + 1, colour);
        return end + 1;
    }

    void StartRow(int y) {
        y_ = y;
        if (y < area_.top() || y > area_.bottom()) {
            // Ground throughout: no column is in the area.
            areaLeft_ = detailLeft_ = INT_MAX;
            areaRight_ = detailRight_ = INT_MIN;
            return;
        }
        line_ = reinterpret_cast<const QRgb*>(bits_ + (y - area_.top()) * stride_) - area_.left();
        // Outside its detail a plain row's colour is known: no need to read it.
        const PlainRow plain = plain_ ? (*plain_)[y - area_.top()] : PlainRow{0, INT_MIN, INT_MAX};
        areaLeft_ = area_.left();
        areaRight_ = area_.right();
        colour_ = plain.Colour;
        detailLeft_ = std::max(areaLeft_, plain.Left);
        detailRight_ = std::min(areaRight_, plain.Right);
    }

    const QRgb ground_;
    const uchar* const bits_;
    const qsizetype stride_;
    const QRect area_;
    const std::vector<PlainRow>* plain_;
    int y_ = INT_MIN;
    // Row y_: the area's columns, those of its detail (read from line_),
    // and the colour of the rest of the area.
    int areaLeft_ = INT_MAX, areaRight_ = INT_MIN;
    int detailLeft_ = INT_MAX, detailRight_ = INT_MIN;
    QRgb colour_ = 0;
    const QRgb* line_ = nullptr;
};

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
    // old centre, or the new one where there is no old.
    std::int64_t centreX = 0, centreY = 0, radius = -1;
    int first = INT_MAX, last = INT_MIN; // rows either covers
    bool Covers() const { return first <= last; }
    void Hold(const EllipseBox& box, int pen) {
        const std::int64_t x = std::int64_t(box.X1) + box.X2, y = std::int64_t(box.Y1) + box.Y2;
        const std::int64_t r = std::max(std::llabs(std::int64_t(box.X2) - box.X1),
                                        std::llabs(std::int64_t(box.Y2) - box.Y1)) +
                               std::max(1, pen);
        if (radius < 0) {
            centreX = x, centreY = y, radius = r;
        } else {
            // Moving the centre by dx and dy moves no point further than
            // |dx| + |dy|.
            radius = std::max<std::int64_t>(radius,
                                            std::llabs(x - centreX) + std::llabs(y - centreY) + r);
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
    const Wide dx = a.centreX - b.centreX, dy = a.centreY - b.centreY;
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

QRegion ReplaceEllipses(QImage& image, const EllipseRequest& r, EllipseRowCache& cache) {
    const int count = static_cast<int>(std::max(r.Drawn.size(), r.Next.size()));
    if (count == 0 || image.width() == 0 || image.height() == 0)
        return {};
    std::vector<Pair> pairs(count);
    int top = INT_MAX, bottom = INT_MIN;
    for (int i = 0; i < count; ++i) {
        for (const bool next : {false, true}) {
            const std::vector<EllipseBox>& group = next ? r.Next : r.Drawn;
            if (i >= int(group.size()))
                continue;
            const EllipseBox& box = group[i];
            Pair& pair = pairs[i];
            pair.Place(next ? pair.now : pair.old, cache.Place(box, r.Pen.Width, image.height()));
            pair.Hold(box, r.Pen.Width);
            pair.reach |= PenReach(box.X1, box.Y1, box.X2, box.Y2, r.Pen.Width);
        }
        top = std::min(top, pairs[i].first);
        bottom = std::max(bottom, pairs[i].last);
    }
    if (top > bottom)
        return {};
    // Figures are drawn apart, so most pairs alone decide the pixels they
    // change; the others are worked out together, row by row.
    std::vector<char> alone(count, 1);
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (pairs[i].Covers() && pairs[j].Covers() && Meet(pairs[i], pairs[j]))
                alone[i] = alone[j] = 0;

    const QRgb pen = ToQColor(r.Pen.Color).rgb();
    const QRgb brush = ToQColor(r.Brush.Color).rgb();
    Reference under(r.Under);
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int lastX = image.width() - 1;
    // Per pair four tracks: both ends of its outline's outer and inner
    // edges, or for a lone pair its two outline stretches.
    ChangedBands bands(4 * count, top, bottom);

    const auto fill = [lastX](QRgb* line, int from, int to, QRgb colour) {
        FillRun(line, std::max(from, 0), std::min(to, lastX), colour);
    };
    const auto fillUnder = [&](QRgb* line, int y, int from, int to) {
        from = std::max(from, 0);
        to = std::min(to, lastX);
        if (from <= to)
            under.Copy(y, from, to, line);
    };
    // Columns from..to of row y as a lone pair's new row colours them.
    const auto paint = [&](QRgb* line, int y, int from, int to, const RowSpans& now) {
        if (now.Outer.Empty()) {
            fillUnder(line, y, from, to);
            return;
        }
        fillUnder(line, y, from, std::min(to, now.Outer.Left - 1));
        if (now.Inner.Empty()) {
            fill(line, std::max(from, now.Outer.Left), std::min(to, now.Outer.Right), pen);
        } else {
            fill(line, std::max(from, now.Outer.Left), std::min(to, now.Inner.Left - 1), pen);
            fill(line, std::max(from, now.Inner.Left), std::min(to, now.Inner.Right), brush);
            fill(line, std::max(from, now.Inner.Right + 1), std::min(to, now.Outer.Right), pen);
        }
        fillUnder(line, y, std::max(from, now.Outer.Right + 1), to);
    };
    // A row of a lone pair in general: what changed, coloured by the new row
    // or the reference.
    const auto anyRow = [&](int track, int y, const RowSpans& old, const RowSpans& now) {
        if (old == now)
            return;
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        Span spans[4];
        int n = Difference(old.Outer, now.Outer, spans);
        n += Difference(old.Inner, now.Inner, spans + n);
        for (int k = 0; k < n; ++k)
            paint(line, y, spans[k].Left, spans[k].Right, now);
        Span stretches[2];
        const int m = ChangedStretches(old, now, stretches);
        for (int k = 0; k < m; ++k) {
            const int from = std::max(0, stretches[k].Left);
            const int to = std::min(lastX, stretches[k].Right);
            if (from <= to)
                bands.Add(track + k, y, from, to);
        }
    };
    for (int i = 0; i < count; ++i) {
        const Pair& pair = pairs[i];
        if (!alone[i] || !pair.Covers())
            continue;
        const int track = 4 * i;
        // Rows both groups cover, the most of them, read straight from the
        // kept shapes; the rest one by one.
        const int both = std::max(pair.old.Top(), pair.now.Top());
        const int bothLast = std::min(pair.old.Bottom(), pair.now.Bottom());
        for (int y = pair.first; y <= pair.last; ++y) {
            if (y == both && both <= bothLast)
                y = bothLast + 1;
            if (y <= pair.last)
                anyRow(track, y, pair.old.At(y), pair.now.At(y));
        }
        if (both > bothLast)
            continue;
        const RowSpans* o = pair.old.Kept(both);
        const RowSpans* n = pair.now.Kept(both);
        const int odx = pair.old.Dx(), ndx = pair.now.Dx();
        // A pair within the image's columns is written without clipping.
        const bool inside = pair.reach.left() >= 0 && pair.reach.right() <= lastX;
        const std::uintptr_t rowsAhead =
            reinterpret_cast<std::uintptr_t>(bits) + kRowsAhead * stride;
        // Each side's outline, gathered band by band here.
        ChangedBands::Track left, right;
        for (int y = both; y <= bothLast; ++y, ++o, ++n) {
            // Each row lies on a page of its own, which in small pages (the
            // memory the window system shares) costs a walk of the page
            // tables: start the walk for a row ahead at the outline's ends,
            // which move little from row to row. A prefetch never faults, so
            // the address is left unchecked, and worked out as an integer.
            const std::uintptr_t ahead = rowsAhead + std::uintptr_t(y) * stride;
            __builtin_prefetch(
                reinterpret_cast<const void*>(ahead + 4 * std::uintptr_t(n->Outer.Left + ndx)), 1);
            __builtin_prefetch(
                reinterpret_cast<const void*>(ahead + 4 * std::uintptr_t(n->Outer.Right + ndx)), 1);
            const int oOL = o->Outer.Left + odx, oOR = o->Outer.Right + odx;
            const int oIL = o->Inner.Left + odx, oIR = o->Inner.Right + odx;
            const int nOL = n->Outer.Left + ndx, nOR = n->Outer.Right + ndx;
            const int nIL = n->Inner.Left + ndx, nIR = n->Inner.Right + ndx;
            if (oOL == nOL && oOR == nOR && oIL == nIL && oIR == nIR)
                continue;
            // Both rows have an interior, and each edge of the outline
            // stayed clear of the others as it moved: the pixels between an
            // edge's old and new place all take one colour.
            if (!inside || o->Inner.Empty() || n->Inner.Empty() ||
                std::max(oOL, nOL) >= std::min(oIL, nIL) ||
                std::max(oIL, nIL) > std::min(oIR, nIR) ||
                std::max(oIR, nIR) >= std::min(oOR, nOR)) {
                anyRow(track, y, pair.old.At(y), pair.now.At(y));
                continue;
            }
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            if (nOL < oOL)
                FillRun(line, nOL, oOL - 1, pen);
            else if (nOL > oOL)
                under.Copy(y, oOL, nOL - 1, line);
            if (nIL < oIL)
                FillRun(line, nIL, oIL - 1, brush);
            else if (nIL > oIL)
                FillRun(line, oIL, nIL - 1, pen);
            if (nIR > oIR)
                FillRun(line, oIR + 1, nIR, brush);
            else if (nIR < oIR)
                FillRun(line, nIR + 1, oIR, pen);
            if (nOR > oOR)
                FillRun(line, oOR + 1, nOR, pen);
            else if (nOR < oOR)
                under.Copy(y, nOR + 1, oOR, line);
            // The window is told of each side's outline, a pen's width
            // more than changed, as fewer and wider rectangles.
            if (oOL != nOL || oIL != nIL)
                bands.Add(left, y, std::min(oOL, nOL), std::max(oIL, nIL) - 1);
            if (oIR != nIR || oOR != nOR)
                bands.Add(right, y, std::min(oIR, nIR) + 1, std::max(oOR, nOR));
        }
        bands.Close(left);
        bands.Close(right);
    }

    std::vector<int> together; // the pairs that are not alone, last drawn first
    for (int i = count - 1; i >= 0; --i)
        if (!alone[i] && pairs[i].Covers())
            together.push_back(i);
    if (!together.empty()) {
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
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            for (const int i : together) {
                const RowSpans old = pairs[i].old.At(y), now = pairs[i].now.At(y);
                if (old == now)
                    continue;
                Span spans[4];
                int n = Difference(old.Outer, now.Outer, spans);
                n += Difference(old.Inner, now.Inner, spans + n);
                for (int k = 0; k < n; ++k) {
                    const int from = std::max(0, spans[k].Left);
                    const int to = std::min(lastX, spans[k].Right);
                    if (from > to)
                        continue;
                    for (int x = from; x <= to; ++x) {
                        // The last ellipse drawn over a pixel decides its
                        // colour; the reference shows only where none does.
                        const auto top =
                            std::find_if(covering.begin(), covering.end(),
                                         [x](const RowSpans& c) { return c.Outer.Contains(x); });
                        line[x] = top == covering.end()    ? under.At(x, y)
                                  : top->Inner.Contains(x) ? brush
                                                           : pen;
                    }
                    bands.Add(4 * i + k, y, from, to);
                }
            }
        }
    }
    return bands.Region();
}

bool PendingReplacement::Absorb(const EllipseRequest& request) {
    if (!pending_ || pending_->Next != request.Drawn || pending_->Pen != request.Pen ||
        pending_->Brush != request.Brush || pending_->Under.Key != request.Under.Key)
        return false;
    pending_->Next = request.Next; // one replacement from the first group to the last
    return true;
}

std::optional<EllipseRequest> PendingReplacement::Take() {
    std::optional<EllipseRequest> taken = std::move(pending_);
    pending_.reset();
    return taken;
}
