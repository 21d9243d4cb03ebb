#include "EllipseReplacement.h"

#include "Color.h"

#include <QRect>

#include <algorithm>
#include <atomic>
#include <climits>

namespace {

// Where a pixel's colour can differ between two rows of one ellipse: the
// symmetric difference of two spans, as at most two spans.
int Difference(const Span& a, const Span& b, Span out[2]) {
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

// The changed pixels go to the window as rectangles in bands of rows, one
// rectangle per stretch of changed columns in each band. A band grows while
// its rectangles stay close to the pixels they stand for, so steep outlines
// make tall bands and flat or slanted ones short bands, and the count of
// rectangles stays low without repainting much that did not change.
class Bands {
  public:
    explicit Bands(int tracks) : boxes_(tracks) {}

    void Start(int y) {
        top_ = y;
        changed_ = 0;
        width_ = 0;
    }
    // Changed pixels from..to on the current row, on one outline's track.
    void Add(int track, int from, int to) {
        Span& box = boxes_[track];
        const int before = box.Empty() ? 0 : box.Right - box.Left + 1;
        if (box.Empty()) {
            box = Span{from, to};
            used_.push_back(track);
        } else {
            box.Left = std::min(box.Left, from);
            box.Right = std::max(box.Right, to);
        }
        width_ += box.Right - box.Left + 1 - before;
        changed_ += to - from + 1;
    }
    // After row y: closes the band there once it has become wasteful.
    void EndRow(int y, std::vector<QRect>& rects) {
        const long long height = y - top_ + 1;
        if (width_ * height > 2 * changed_ + kSlack || height >= kMaxHeight)
            Close(y, rects);
    }
    void Close(int bottom, std::vector<QRect>& rects) {
        if (!used_.empty()) {
            spans_.clear();
            for (const int track : used_) {
                spans_.push_back(boxes_[track]);
                boxes_[track] = Span{};
            }
            used_.clear();
            std::sort(spans_.begin(), spans_.end(),
                      [](const Span& a, const Span& b) { return a.Left < b.Left; });
            Span current = spans_.front();
            for (const Span& s : spans_) {
                if (s.Left <= current.Right + 1) {
                    current.Right = std::max(current.Right, s.Right);
                } else {
                    rects.emplace_back(QPoint(current.Left, top_), QPoint(current.Right, bottom));
                    current = s;
                }
            }
            rects.emplace_back(QPoint(current.Left, top_), QPoint(current.Right, bottom));
        }
        Start(bottom + 1);
    }

  private:
    static constexpr long long kSlack = 1024; // pixels a band may repaint unchanged
    static constexpr int kMaxHeight = 256;

    std::vector<Span> boxes_; // per track, the changed columns in this band
    std::vector<int> used_;   // tracks with changes in this band
    std::vector<Span> spans_;
    int top_ = 0;
    long long changed_ = 0, width_ = 0;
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

QRegion ReplaceEllipses(QImage& image, const EllipseRequest& r) {
    const int count = static_cast<int>(std::max(r.Drawn.size(), r.Next.size()));
    // A missing ellipse covers nothing: a box far outside any image.
    const EllipseBox nothing{-(1 << 29), -(1 << 29), -(1 << 29), -(1 << 29)};
    std::vector<EllipseRaster> before, after;
    std::vector<int> first(count), last(count); // rows where either of a pair lies
    int top = image.height(), bottom = -1;
    for (int i = 0; i < count; ++i) {
        before.emplace_back(i < int(r.Drawn.size()) ? r.Drawn[i] : nothing, r.Pen.Width);
        after.emplace_back(i < int(r.Next.size()) ? r.Next[i] : nothing, r.Pen.Width);
        first[i] = std::min(before.back().Top(), after.back().Top());
        last[i] = std::max(before.back().Bottom(), after.back().Bottom());
        top = std::min(top, first[i]);
        bottom = std::max(bottom, last[i]);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, image.height() - 1);
    if (top > bottom || image.width() == 0)
        return {};

    const QRgb pen = ToQColor(r.Pen.Color).rgb();
    const QRgb brush = ToQColor(r.Brush.Color).rgb();
    const QRgb ground = ToQColor(r.Under.Ground).rgb();
    const QImage& under = r.Under.Pixels;
    const QRect underArea(r.Under.Origin, under.size());
    const int lastX = image.width() - 1;

    // Per ellipse, four tracks of changes: both ends of its outline's outer
    // and inner edges.
    Bands bands(4 * count);
    bands.Start(top);
    std::vector<RowSpans> rowAfter(count);
    std::vector<int> covering; // ellipses of `next` on this row, last drawn first
    struct Change {
        Span span;
        int track;
    };
    std::vector<Change> changed;
    std::vector<QRect> rects;
    for (int y = top; y <= bottom; ++y) {
        changed.clear();
        covering.clear();
        for (int i = count - 1; i >= 0; --i) {
            if (y < first[i] || y > last[i])
                continue;
            const RowSpans old = before[i].Row(y);
            rowAfter[i] = after[i].Row(y);
            if (!rowAfter[i].Outer.Empty())
                covering.push_back(i);
            if (old == rowAfter[i])
                continue;
            Span spans[2];
            for (int edge = 0; edge < 2; ++edge) {
                const int n = edge == 0 ? Difference(old.Outer, rowAfter[i].Outer, spans)
                                        : Difference(old.Inner, rowAfter[i].Inner, spans);
                for (int k = 0; k < n; ++k)
                    changed.push_back(Change{spans[k], 4 * i + 2 * edge + k});
            }
        }
        if (!changed.empty()) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const bool underHasRow = y >= underArea.top() && y <= underArea.bottom();
            const auto* underLine =
                underHasRow
                    ? reinterpret_cast<const QRgb*>(under.constScanLine(y - underArea.top())) -
                          underArea.left()
                    : nullptr;
            // Outside its detail a plain row's colour is known: no need to
            // read it.
            const PlainRow plain = underHasRow && r.Under.Plain
                                       ? (*r.Under.Plain)[y - underArea.top()]
                                       : PlainRow{0, INT_MIN, INT_MAX};
            for (const Change& change : changed) {
                const int from = std::max(0, change.span.Left);
                const int to = std::min(lastX, change.span.Right);
                if (from > to)
                    continue;
                for (int x = from; x <= to; ++x) {
                    // The last ellipse drawn over a pixel decides its colour;
                    // the reference shows only where none does.
                    int top = -1;
                    for (const int i : covering) {
                        if (rowAfter[i].Outer.Contains(x)) {
                            top = i;
                            break;
                        }
                    }
                    if (top >= 0)
                        line[x] = rowAfter[top].Inner.Contains(x) ? brush : pen;
                    else
                        line[x] = !underHasRow || x < underArea.left() || x > underArea.right()
                                      ? ground
                                  : x < plain.Left || x > plain.Right ? plain.Colour
                                                                      : underLine[x];
                }
                bands.Add(change.track, from, to);
            }
        }
        bands.EndRow(y, rects);
    }
    bands.Close(bottom, rects);
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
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
