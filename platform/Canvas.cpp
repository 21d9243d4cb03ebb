#include "Canvas.h"

#include "FontFace.h"
#include "Surface.h"

#include <QFontMetrics>
#include <QPainter>

#include <climits>
#include <cstring>

namespace {

QPen MakePen(const TPen& pen) {
    QPen result(ToQColor(pen.Color));
    result.setWidth(std::max(0, pen.Width));
    return result;
}

// How far past its box a shape's pixels may reach: half the pen, and two
// pixels for rounding at either edge.
int PenMargin(int penWidth) {
    return std::max(1, penWidth) / 2 + 2;
}

// The area a shape in `box` may touch, pen included, clipped to the image.
QRect Touched(int x1, int y1, int x2, int y2, int penWidth, const QSize& size) {
    const int margin = PenMargin(penWidth);
    QRect rect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2), std::max(y1, y2)));
    return rect.adjusted(-margin, -margin, margin, margin) & QRect(QPoint(0, 0), size);
}

} // namespace

TCanvas::TCanvas(TColor ground) : ground_(ground) {}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Flush();
    EllipseRaster raster(EllipseBox{x1, y1, x2, y2}, Pen.Width);
    const int top = std::max(0, raster.Top());
    const int bottom = std::min(image_.height() - 1, raster.Bottom());
    if (top > bottom || image_.width() == 0)
        return;
    const QRgb pen = ToQColor(Pen.Color).rgb();
    const QRgb brush = ToQColor(Brush.Color).rgb();
    const int lastX = image_.width() - 1;
    int left = lastX + 1, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const RowSpans row = raster.Row(y);
        if (row.Outer.Empty())
            continue;
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const int from = std::max(0, row.Outer.Left), to = std::min(lastX, row.Outer.Right);
        for (int x = from; x <= to; ++x)
            line[x] = row.Inner.Contains(x) ? brush : pen;
        left = std::min(left, from);
        right = std::max(right, to);
    }
    if (left <= right)
        Changed(QRect(QPoint(left, top), QPoint(right, bottom)));
}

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

void TCanvas::ReplaceEllipses(const std::vector<EllipseBox>& drawn,
                              const std::vector<EllipseBox>& next, const TCanvas& reference) {
    MakePixels();
    reference.Flush();
    if (reference.snapshot_) {
        // Pixels the ellipses may touch, in the rows each one covers.
        QRect reach;
        const int margin = PenMargin(Pen.Width);
        for (const std::vector<EllipseBox>* group : {&drawn, &next}) {
            for (const EllipseBox& box : *group) {
                const EllipseRaster raster(box, Pen.Width);
                if (raster.Top() <= raster.Bottom())
                    reach |= QRect(QPoint(std::min(box.X1, box.X2) - margin, raster.Top()),
                                   QPoint(std::max(box.X1, box.X2) + margin, raster.Bottom()));
            }
        }
        reference.Hold(*this, reach);
    }
    if (deferred_ && deferred_->Next == drawn && deferred_->Pen == Pen &&
        deferred_->Brush == Brush && deferred_->UnderGround == reference.ground_ &&
        deferred_->Under.cacheKey() == reference.image_.cacheKey() &&
        deferred_->UnderOrigin == reference.origin_) {
        deferred_->Next = next; // one replacement from the first group to the last
        return;
    }
    Flush();
    Replacement replacement{
        drawn, next,  reference.image_, reference.origin_, reference.plain_, reference.ground_,
        Pen,   Brush,
    };
    if (!OnDeferred) {
        Replace(replacement);
        return;
    }
    deferred_ = std::move(replacement);
    OnDeferred();
}

void TCanvas::MakePixels() const {
    if (!Plain() || plainSize_.isEmpty())
        return;
    image_ = NewSurface(plainSize_, QImage::Format_RGB32);
    image_.fill(ToQColor(ground_));
}

void TCanvas::Flush() const {
    MakePixels();
    if (!deferred_)
        return;
    const Replacement replacement = std::move(*deferred_);
    deferred_.reset();
    Replace(replacement);
}

void TCanvas::Replace(const Replacement& r) const {
    const int count = static_cast<int>(std::max(r.Drawn.size(), r.Next.size()));
    // A missing ellipse covers nothing: a box far outside any image.
    const EllipseBox nothing{-(1 << 29), -(1 << 29), -(1 << 29), -(1 << 29)};
    std::vector<EllipseRaster> before, after;
    std::vector<int> first(count), last(count); // rows where either of a pair lies
    int top = image_.height(), bottom = -1;
    for (int i = 0; i < count; ++i) {
        before.emplace_back(i < int(r.Drawn.size()) ? r.Drawn[i] : nothing, r.Pen.Width);
        after.emplace_back(i < int(r.Next.size()) ? r.Next[i] : nothing, r.Pen.Width);
        first[i] = std::min(before.back().Top(), after.back().Top());
        last[i] = std::max(before.back().Bottom(), after.back().Bottom());
        top = std::min(top, first[i]);
        bottom = std::max(bottom, last[i]);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, image_.height() - 1);
    if (top > bottom || image_.width() == 0)
        return;

    const QRgb pen = ToQColor(r.Pen.Color).rgb();
    const QRgb brush = ToQColor(r.Brush.Color).rgb();
    const QRgb ground = ToQColor(r.UnderGround).rgb();
    const QImage& under = r.Under;
    const QRect underArea(r.UnderOrigin, under.size());
    const int lastX = image_.width() - 1;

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
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            const bool underHasRow = y >= underArea.top() && y <= underArea.bottom();
            const auto* underLine =
                underHasRow
                    ? reinterpret_cast<const QRgb*>(under.constScanLine(y - underArea.top())) -
                          underArea.left()
                    : nullptr;
            // Outside its detail a plain row's colour is known: no need to
            // read it.
            const PlainRow plain = underHasRow && r.UnderPlain
                                       ? (*r.UnderPlain)[y - underArea.top()]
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
    if (!rects.empty()) {
        QRegion region;
        region.setRects(rects.data(), static_cast<int>(rects.size()));
        Changed(region);
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Flush();
    const QRect touched = Touched(x1, y1, x2, y2, Pen.Width, image_.size());
    if (touched.isEmpty())
        return;
    QPainter painter(&image_);
    painter.setPen(MakePen(Pen));
    painter.setBrush(ToQColor(Brush.Color));
    // Qt's aliased rectangle covers one pixel more than the box to the right
    // and below; the box excludes its right and bottom edges.
    const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    if (box.width() <= 3 || box.height() <= 3) {
        // No interior: Qt would stroke a flat rectangle short of its ends.
        const qreal pen = std::max(1, Pen.Width);
        painter.fillRect(QRectF(box.x() + 0.5 - pen / 2, box.y() + 0.5 - pen / 2,
                                box.width() - 2 + pen, box.height() - 2 + pen),
                         ToQColor(Pen.Color));
    } else {
        painter.drawRect(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 2, box.height() - 2));
    }
    painter.end();
    Changed(touched);
}

void TCanvas::TextOut(int x, int y, const String& text) {
    Flush();
    const QFont font = MakeFont(Font.Name, Font.Height);
    const QFontMetrics metrics(font);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    const QRect touched = cell & QRect(QPoint(0, 0), image_.size());
    if (touched.isEmpty())
        return;
    QPainter painter(&image_);
    painter.fillRect(cell, ToQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    painter.end();
    Changed(touched);
}

int TCanvas::TextWidth(const String& text) const {
    return QFontMetrics(MakeFont(Font.Name, Font.Height)).horizontalAdvance(text);
}

int TCanvas::TextHeight(const String&) const {
    return QFontMetrics(MakeFont(Font.Name, Font.Height)).height();
}

void TCanvas::CopyRect(const QRect& destRect, const TCanvas& source, const QRect& sourceRect) {
    Flush();
    source.Flush();
    const QRect clipped = destRect & QRect(QPoint(0, 0), image_.size());
    if (clipped.isEmpty())
        return;
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(destRect, source.image_, sourceRect);
    painter.end();
    Changed(clipped);
}

void TCanvas::Assign(const TCanvas& source) {
    deferred_.reset(); // all of it is drawn over
    snapshot_ = false;
    origin_ = QPoint();
    plain_.reset();
    plainSize_ = QSize();
    const QImage& pixels = source.Image();
    if (image_.size() != pixels.size() || image_.format() != pixels.format() ||
        image_.bytesPerLine() != pixels.bytesPerLine())
        image_ = NewSurface(pixels.size(), pixels.format());
    if (!pixels.isNull())
        std::memcpy(image_.bits(), pixels.constBits(), pixels.sizeInBytes());
    Changed(image_.rect());
}

void TCanvas::Snapshot(const TCanvas& source) {
    source.Flush();
    deferred_.reset();
    image_ = QImage();
    plain_.reset();
    origin_ = QPoint();
    ground_ = source.ground_;
    snapshot_ = true;
}

void TCanvas::Hold(const TCanvas& source, const QRect& area) const {
    const QRect held(origin_, image_.size());
    const QRect wanted = area & QRect(QPoint(0, 0), source.image_.size());
    if (wanted.isEmpty() || held.contains(wanted))
        return;
    // Grown by half again on every side it grows, so that a figure growing
    // a pixel at a time is taken in a few steps.
    QRect grown = held.isEmpty() ? wanted : held | wanted;
    if (!held.isEmpty()) {
        const int dx = grown.width() / 2, dy = grown.height() / 2;
        grown.adjust(grown.left() < held.left() ? -dx : 0, grown.top() < held.top() ? -dy : 0,
                     grown.right() > held.right() ? dx : 0,
                     grown.bottom() > held.bottom() ? dy : 0);
        grown &= QRect(QPoint(0, 0), source.image_.size());
    }
    QImage larger = NewSurface(grown.size(), source.image_.format());
    // What is held already stays; the rest has not been drawn over in the
    // source since the snapshot.
    const QRegion fresh = QRegion(grown) - QRegion(held);
    auto copy = [&larger, &grown](const QImage& from, QPoint fromOrigin, const QRect& rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memcpy(larger.scanLine(y - grown.top()) + (rect.left() - grown.left()) * 4,
                        from.constScanLine(y - fromOrigin.y()) + (rect.left() - fromOrigin.x()) * 4,
                        std::size_t(rect.width()) * 4);
    };
    if (!held.isEmpty())
        copy(image_, origin_, held);
    for (const QRect& rect : fresh)
        copy(source.image_, QPoint(0, 0), rect);
    image_ = std::move(larger);
    origin_ = grown.topLeft();

    auto plain = std::make_shared<std::vector<PlainRow>>(image_.height());
    for (int y = 0; y < image_.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        const int width = image_.width();
        PlainRow& row = (*plain)[y];
        row.Colour = line[0];
        int left = 0, right = width - 1;
        while (left < width && line[left] == row.Colour)
            ++left;
        while (right > left && line[right] == row.Colour)
            --right;
        row.Left = left + origin_.x();
        row.Right = right + origin_.x();
    }
    plain_ = std::move(plain);
}

void TCanvas::Resize(QSize size) {
    if (Plain()) {
        const QSize grown = size.expandedTo(plainSize_);
        if (grown != plainSize_) {
            plainSize_ = grown;
            Changed(QRect(QPoint(0, 0), grown));
        }
        return;
    }
    const QSize grown = size.expandedTo(image_.size());
    if (grown == image_.size())
        return;
    Flush();
    QImage larger = NewSurface(grown, QImage::Format_RGB32);
    larger.fill(ToQColor(ground_));
    if (!image_.isNull()) {
        QPainter painter(&larger);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(larger);
    Changed(image_.rect());
}

void TCanvas::Changed(const QRegion& region) const {
    if (OnChange && !region.isEmpty())
        OnChange(region);
}
