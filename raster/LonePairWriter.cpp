#include "LonePairWriter.h"

#include "RowDifference.h"

#include <cstdint>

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

class LonePairWriter {
  public:
    LonePairWriter(ReplacementTarget& target, int track) : t_(target), track_(track) {}

    void Write(const EllipsePair& pair);

  private:
    void Fill(QRgb* line, int y, int from, int to, QRgb color) const {
        t_.Fill(line, y, std::max(from, 0), std::min(to, t_.LastX), color);
    }
    void FillReference(QRgb* line, int y, int from, int to);
    void Paint(QRgb* line, int y, int from, int to, const RowSpans& now);
    void WriteRow(int y, const RowSpans& old, const RowSpans& now);
    void WriteShared(const EllipsePair& pair);
    void WriteEdges(int y, const RowEdges& old, const RowEdges& now, ChangedBands::Track& left,
                    ChangedBands::Track& right);

    ReplacementTarget& t_;
    const int track_;
};

void LonePairWriter::FillReference(QRgb* line, int y, int from, int to) {
    from = std::max(from, 0);
    to = std::min(to, t_.LastX);
    if (from <= to)
        t_.CopyReference(line, y, from, to);
}

// Columns from..to of row y as the new row colors them.
void LonePairWriter::Paint(QRgb* line, int y, int from, int to, const RowSpans& now) {
    if (now.Outer.Empty()) {
        FillReference(line, y, from, to);
        return;
    }
    FillReference(line, y, from, std::min(to, now.Outer.Left - 1));
    if (now.Inner.Empty()) {
        Fill(line, y, std::max(from, now.Outer.Left), std::min(to, now.Outer.Right), t_.PenColor);
    } else {
        Fill(line, y, std::max(from, now.Outer.Left), std::min(to, now.Inner.Left - 1),
             t_.PenColor);
        Fill(line, y, std::max(from, now.Inner.Left), std::min(to, now.Inner.Right), t_.BrushColor);
        Fill(line, y, std::max(from, now.Inner.Right + 1), std::min(to, now.Outer.Right),
             t_.PenColor);
    }
    FillReference(line, y, std::max(from, now.Outer.Right + 1), to);
}

// A row in general: what changed, colored by the new row or the reference.
void LonePairWriter::WriteRow(int y, const RowSpans& old, const RowSpans& now) {
    if (old == now)
        return;
    QRgb* line = t_.Line(y);
    Span spans[4];
    const int n = RowDifference(old, now, spans);
    for (int k = 0; k < n; ++k)
        Paint(line, y, spans[k].Left, spans[k].Right, now);
    Span stretches[2];
    const int m = ChangedStretches(old, now, stretches);
    for (int k = 0; k < m; ++k) {
        const int from = std::max(0, stretches[k].Left);
        const int to = std::min(t_.LastX, stretches[k].Right);
        if (from <= to)
            t_.Bands.Add(track_ + k, y, from, to);
    }
}

void LonePairWriter::Write(const EllipsePair& pair) {
    // Rows both groups cover, the most of them, read straight from the kept
    // shapes; the rest one by one.
    const int both = std::max(pair.old.Top(), pair.now.Top());
    const int bothLast = std::min(pair.old.Bottom(), pair.now.Bottom());
    for (int y = pair.first; y <= pair.last; ++y) {
        if (y == both && both <= bothLast)
            y = bothLast + 1;
        if (y <= pair.last)
            WriteRow(y, pair.old.At(y), pair.now.At(y));
    }
    if (both <= bothLast)
        WriteShared(pair);
}

// The rows that both ellipses of the pair cover.
void LonePairWriter::WriteShared(const EllipsePair& pair) {
    const int first = std::max(pair.old.Top(), pair.now.Top());
    const int last = std::min(pair.old.Bottom(), pair.now.Bottom());
    const RowSpans* o = pair.old.Kept(first);
    const RowSpans* n = pair.now.Kept(first);
    const int odx = pair.old.Dx(), ndx = pair.now.Dx();
    // A pair within the image's columns is written without clipping.
    const bool inside = pair.reach.left() >= 0 && pair.reach.right() <= t_.LastX;
    const auto rowsAhead = reinterpret_cast<std::uintptr_t>(t_.Bits) + kRowsAhead * t_.Stride;
    ChangedBands::Track left, right; // each side's outline, gathered band by band here
    for (int y = first; y <= last; ++y, ++o, ++n) {
        // Each row lies on a page of its own, which in small pages (the
        // memory the window system shares) costs a walk of the page tables:
        // start the walk for a row ahead at the outline's ends, which move
        // little from row to row. A prefetch never faults, so the address is
        // left unchecked, and worked out as an integer.
        const std::uintptr_t ahead = rowsAhead + std::uintptr_t(y) * t_.Stride;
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
            WriteRow(y, pair.old.At(y), pair.now.At(y));
    }
    t_.Bands.Close(left);
    t_.Bands.Close(right);
}

// A row whose edges stayed apart: between an edge's old and new column the
// pixels all take one color.
void LonePairWriter::WriteEdges(int y, const RowEdges& old, const RowEdges& now,
                                ChangedBands::Track& left, ChangedBands::Track& right) {
    QRgb* line = t_.Line(y);
    const QRgb pen = t_.PenColor, brush = t_.BrushColor;
    if (now.OuterLeft < old.OuterLeft)
        t_.Fill(line, y, now.OuterLeft, old.OuterLeft - 1, pen);
    else if (now.OuterLeft > old.OuterLeft)
        t_.CopyReference(line, y, old.OuterLeft, now.OuterLeft - 1);
    if (now.InnerLeft < old.InnerLeft)
        t_.Fill(line, y, now.InnerLeft, old.InnerLeft - 1, brush);
    else if (now.InnerLeft > old.InnerLeft)
        t_.Fill(line, y, old.InnerLeft, now.InnerLeft - 1, pen);
    if (now.InnerRight > old.InnerRight)
        t_.Fill(line, y, old.InnerRight + 1, now.InnerRight, brush);
    else if (now.InnerRight < old.InnerRight)
        t_.Fill(line, y, now.InnerRight + 1, old.InnerRight, pen);
    if (now.OuterRight > old.OuterRight)
        t_.Fill(line, y, old.OuterRight + 1, now.OuterRight, pen);
    else if (now.OuterRight < old.OuterRight)
        t_.CopyReference(line, y, now.OuterRight + 1, old.OuterRight);
    // The window is told of each side's outline, a pen's width more than
    // changed, as fewer and wider rectangles.
    if (old.OuterLeft != now.OuterLeft || old.InnerLeft != now.InnerLeft)
        t_.Bands.Add(left, y, std::min(old.OuterLeft, now.OuterLeft),
                     std::max(old.InnerLeft, now.InnerLeft) - 1);
    if (old.InnerRight != now.InnerRight || old.OuterRight != now.OuterRight)
        t_.Bands.Add(right, y, std::min(old.InnerRight, now.InnerRight) + 1,
                     std::max(old.OuterRight, now.OuterRight));
}

} // namespace

void WriteLonePair(ReplacementTarget& target, const EllipsePair& pair, int track) {
    LonePairWriter(target, track).Write(pair);
}
