#include "Canvas.h"

#include "FontFace.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QPen MakePen(const TPen& pen) {
    QPen result(ToQColor(pen.Color));
    result.setWidth(std::max(0, pen.Width));
    return result;
}

// The area a shape in `box` may touch, pen included, clipped to the image.
QRect Touched(int x1, int y1, int x2, int y2, int penWidth, const QSize& size) {
    const int margin = std::max(1, penWidth) / 2 + 2;
    QRect rect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2), std::max(y1, y2)));
    return rect.adjusted(-margin, -margin, margin, margin) & QRect(QPoint(0, 0), size);
}

} // namespace

TCanvas::TCanvas(TColor ground) : ground_(ground) {}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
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
void AddDifference(const Span& a, const Span& b, std::vector<Span>& out) {
    if (a == b)
        return;
    if (a.Empty() || b.Empty() || a.Right < b.Left || b.Right < a.Left) {
        if (!a.Empty())
            out.push_back(a);
        if (!b.Empty())
            out.push_back(b);
        return;
    }
    if (a.Left != b.Left)
        out.push_back(Span{std::min(a.Left, b.Left), std::max(a.Left, b.Left) - 1});
    if (a.Right != b.Right)
        out.push_back(Span{std::min(a.Right, b.Right) + 1, std::max(a.Right, b.Right)});
}

// Rows are grouped in bands for the window: a few rectangles per band keep the
// repainted area close to the changed pixels without flooding the region.
constexpr int kBandHeight = 8;

void FlushBand(std::vector<Span>& spans, int bandTop, int bandBottom, std::vector<QRect>& rects) {
    if (spans.empty())
        return;
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.Left < b.Left; });
    Span current = spans.front();
    for (const Span& s : spans) {
        if (s.Left <= current.Right + 1) {
            current.Right = std::max(current.Right, s.Right);
        } else {
            rects.emplace_back(QPoint(current.Left, bandTop), QPoint(current.Right, bandBottom));
            current = s;
        }
    }
    rects.emplace_back(QPoint(current.Left, bandTop), QPoint(current.Right, bandBottom));
    spans.clear();
}

} // namespace

void TCanvas::ReplaceEllipses(const std::vector<EllipseBox>& drawn,
                              const std::vector<EllipseBox>& next, const TCanvas& reference) {
    const int count = static_cast<int>(std::max(drawn.size(), next.size()));
    std::vector<EllipseRaster> before, after;
    int top = image_.height(), bottom = -1;
    for (int i = 0; i < count; ++i) {
        // A missing ellipse covers nothing: a box far outside any image.
        const EllipseBox nothing{-(1 << 29), -(1 << 29), -(1 << 29), -(1 << 29)};
        before.emplace_back(i < int(drawn.size()) ? drawn[i] : nothing, Pen.Width);
        after.emplace_back(i < int(next.size()) ? next[i] : nothing, Pen.Width);
        for (const EllipseRaster* r : {&before.back(), &after.back()}) {
            top = std::min(top, r->Top());
            bottom = std::max(bottom, r->Bottom());
        }
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, image_.height() - 1);
    if (top > bottom || image_.width() == 0)
        return;

    const QRgb pen = ToQColor(Pen.Color).rgb();
    const QRgb brush = ToQColor(Brush.Color).rgb();
    const QRgb ground = ToQColor(reference.ground_).rgb();
    const QImage& under = reference.image_;
    const int lastX = image_.width() - 1;

    std::vector<RowSpans> rowAfter(count);
    std::vector<int> covering; // ellipses of `next` on this row, last drawn first
    std::vector<Span> changed, band;
    std::vector<QRect> rects;
    const int underWidth = std::min(under.width(), image_.width());
    int bandTop = top;
    for (int y = top; y <= bottom; ++y) {
        if (y - bandTop == kBandHeight) {
            FlushBand(band, bandTop, y - 1, rects);
            bandTop = y;
        }
        changed.clear();
        covering.clear();
        for (int i = count - 1; i >= 0; --i) {
            const RowSpans old = before[i].Row(y);
            rowAfter[i] = after[i].Row(y);
            if (!rowAfter[i].Outer.Empty())
                covering.push_back(i);
            if (old == rowAfter[i])
                continue;
            AddDifference(old.Outer, rowAfter[i].Outer, changed);
            AddDifference(old.Inner, rowAfter[i].Inner, changed);
        }
        if (changed.empty())
            continue;
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const bool underHasRow = y < under.height();
        const auto* underLine =
            underHasRow ? reinterpret_cast<const QRgb*>(under.constScanLine(y)) : nullptr;
        for (const Span& span : changed) {
            const int from = std::max(0, span.Left), to = std::min(lastX, span.Right);
            if (from > to)
                continue;
            for (int x = from; x <= to; ++x) {
                // The last ellipse drawn over a pixel decides its colour; the
                // reference shows only where none does.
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
                    line[x] = underHasRow && x < underWidth ? underLine[x] : ground;
            }
            band.push_back(Span{from, to});
        }
    }
    FlushBand(band, bandTop, bottom, rects);
    if (!rects.empty()) {
        QRegion region;
        region.setRects(rects.data(), static_cast<int>(rects.size()));
        Changed(region);
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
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
    image_ = source.image_.copy();
    Changed(image_.rect());
}

void TCanvas::Resize(QSize size) {
    const QSize grown = size.expandedTo(image_.size());
    if (grown == image_.size())
        return;
    QImage larger(grown, QImage::Format_RGB32);
    larger.fill(ToQColor(ground_));
    if (!image_.isNull()) {
        QPainter painter(&larger);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(larger);
    Changed(image_.rect());
}

void TCanvas::Changed(const QRegion& region) {
    if (OnChange && !region.isEmpty())
        OnChange(region);
}
