/*
 * Draws shapes, text and copies into an image that comes into being when pixels are first needed,
 * and gathers the changed region until Flush hands it over. An ellipse replacement can wait as a
 * pending request; drawing straight into the pixels starts with WritePending, so that the deferred
 * ellipses end up underneath. Direct changes go through Changed, which adds to the region, renews
 * the generation and calls OnFlushDue when the region was empty. Flush empties the region, which
 * arms that call again.
 */
#include "Canvas.h"

#include "FontFace.h"
#include "HugePageImage.h"
#include "ReferenceSnapshot.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstring>
#include <utility>

namespace {

// A negative width counts as 0, which Qt draws as a one-pixel cosmetic pen.
QPen MakePen(const TPen& pen) {
    QPen result(ToQColor(pen.Color));
    result.setWidth(std::max(0, pen.Width));
    return result;
}

// The area a shape in `box` may touch, pen included, clipped to the image.
QRect Touched(int x1, int y1, int x2, int y2, int penWidth, const QSize& size) {
    return PenReach(x1, y1, x2, y2, penWidth) & QRect(QPoint(0, 0), size);
}

} // namespace

TCanvas::TCanvas(TColor ground) : ground_(ground) {}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    WritePending();
    EllipseRaster raster(EllipseBox{x1, y1, x2, y2}, Pen.Width);
    const int top = std::max(0, raster.Top());
    const int bottom = std::min(image_.height() - 1, raster.Bottom());
    if (top > bottom || image_.width() == 0)
        return;
    const QRgb pen = ToQColor(Pen.Color).rgb();
    const QRgb brush = ToQColor(Brush.Color).rgb();
    const int lastX = image_.width() - 1;
    // Starts as an empty range that rows off the image leave empty: at width 100, left is 100 and
    // right -1. A row spanning -20 to -5 gives from 0 and to -5, so right stays -1 and nothing is
    // reported.
    int left = lastX + 1, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const RowSpans row = raster.Row(y);
        if (row.Outer.Empty())
            continue;
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const int from = std::max(0, row.Outer.Left), to = std::min(lastX, row.Outer.Right);
        // Pixels of the outer span that lie outside the inner one form the outline.
        for (int x = from; x <= to; ++x)
            line[x] = row.Inner.Contains(x) ? brush : pen;
        left = std::min(left, from);
        right = std::max(right, to);
    }
    if (left <= right)
        Changed(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void TCanvas::ReplaceEllipses(const std::vector<EllipseBox>& drawn,
                              const std::vector<EllipseBox>& next, TCanvas& reference) {
    // Makes the pixels but leaves a pending replacement unwritten, so that Replace can still fold
    // this one into it.
    MakePixels();
    reference.WritePending();
    Replace(EllipseRequest{drawn, next,
                           ReferenceView{reference.image_, reference.image_.rect(), nullptr,
                                         reference.ground_, reference.generation_},
                           Pen, Brush});
}

void TCanvas::ReplaceEllipses(const std::vector<EllipseBox>& drawn,
                              const std::vector<EllipseBox>& next, ReferenceSnapshot& reference) {
    MakePixels();
    EllipseRequest request{drawn, next, ReferenceView{}, Pen, Brush};
    // Before any of it is written: what lies under the ellipses is still
    // there, as the snapshot was taken.
    reference.Extend(image_, ReplacementReach(request));
    request.Reference = reference.View();
    Replace(request);
}

void TCanvas::Replace(const EllipseRequest& request) {
    if (Continue(request))
        return;
    // A pending request that this one doesn't continue is written first, keeping the drawing
    // order.
    WritePending();
    if (!OnFlushDue) {
        Changed(Write(request));
        return;
    }
    pending_ = request;
    // Called directly because the changed region isn't known until the request is written, so
    // Changed can't announce it yet.
    OnFlushDue();
}

// With A to B pending, a request from B to C turns it into A to C, and B's pixels are not written
// at all. A differing group, pen, brush or reference generation refuses the fold.
bool TCanvas::Continue(const EllipseRequest& request) {
    if (!pending_ || pending_->Next != request.Drawn || pending_->Pen != request.Pen ||
        pending_->Brush != request.Brush ||
        pending_->Reference.Generation != request.Reference.Generation)
        return false;
    pending_->Next = request.Next; // one replacement from the first group to the last
    return true;
}

// Does nothing once pixels exist or while the size is empty. It reports no change: Resize and
// SetGround have already reported the blank area, which looks the same once filled.
void TCanvas::MakePixels() {
    if (!Blank() || blankSize_.isEmpty())
        return;
    image_ = NewImage(blankSize_);
    image_.fill(ToQColor(ground_));
    groundOnly_ = true;
}

QImage TCanvas::NewImage(QSize size) const {
    if (NewPixels)
        if (QImage pixels = NewPixels(size); !pixels.isNull())
            return pixels;
    return NewHugePageImage(size, QImage::Format_RGB32);
}

void TCanvas::WritePending() {
    MakePixels();
    // The request is taken out before it is written, since Changed may call OnFlushDue and a Flush
    // from there must not find it again.
    if (std::optional<EllipseRequest> request = std::exchange(pending_, std::nullopt))
        Changed(Write(*request));
}

QRegion TCanvas::Write(const EllipseRequest& request) {
    painted_.Clear(image_.size());
    // Without NotePainted the noted points are marked unusable, so Flush won't offer them through
    // Painted.
    if (!NotePainted)
        painted_.Spoil();
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide.
    return ::ReplaceEllipses(image_, request, rows_, painted_);
}

QRegion TCanvas::Flush() {
    // The pixels exist once anything is pending. Written here, the change
    // needs no telling: it is being taken.
    const bool nothingElse = changed_.isEmpty();
    paintedFlushed_ = false;
    if (std::optional<EllipseRequest> request = std::exchange(pending_, std::nullopt)) {
        Note(Write(*request));
        // The points describe the replacement alone, so they are offered just when no other change
        // shares the returned region.
        paintedFlushed_ = nothingElse && painted_.Complete();
    }
    return std::exchange(changed_, QRegion());
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    WritePending();
    // A trial starts by clearing a canvas that has just been made: drawn, the
    // same pixels would be written and shown a second time.
    if (groundOnly_ && Pen.Color == ground_ && Brush.Color == ground_)
        return;
    const QRect touched = Touched(x1, y1, x2, y2, Pen.Width, image_.size());
    if (touched.isEmpty())
        return;
    QPainter painter(&image_);
    painter.setPen(MakePen(Pen));
    painter.setBrush(ToQColor(Brush.Color));
    // Qt's aliased rectangle covers one pixel more than the box to the right
    // and below; the box excludes its right and bottom edges.
    const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    // QRect counts both corners, so 10 to 12 has width 3. With a one-pixel pen the fill starts at
    // 10 and is 3 - 2 + 1 = 2 wide, covering columns 10 and 11.
    if (box.width() <= 3 || box.height() <= 3) {
        // No interior: Qt would stroke a flat rectangle short of its ends.
        const qreal pen = std::max(1, Pen.Width);
        painter.fillRect(QRectF(box.x() + 0.5 - pen / 2, box.y() + 0.5 - pen / 2,
                                box.width() - 2 + pen, box.height() - 2 + pen),
                         ToQColor(Pen.Color));
    } else {
        // For 10 to 20 the width is 11, so the outline runs from 10.5 over 9 and covers columns 10
        // to 19.
        painter.drawRect(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 2, box.height() - 2));
    }
    painter.end();
    Changed(touched);
}

void TCanvas::TextOut(int x, int y, const String& text) {
    WritePending();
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
    // Qt places text by its baseline, hence the ascent added to the top of the cell.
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

void TCanvas::PrepareFont(int height) {
    prepared_ = MakeFont(Font.Name, height);
    // Qt loads a font lazily; asking for its height forces the load now, and prepared_ holds on to
    // the font.
    QFontMetrics(prepared_).height();
}

void TCanvas::CopyRect(const QRect& destRect, TCanvas& source, const QRect& sourceRect) {
    WritePending();
    source.WritePending();
    const QRect clipped = destRect & QRect(QPoint(0, 0), image_.size());
    if (clipped.isEmpty())
        return;
    QPainter painter(&image_);
    // Source mode replaces the destination's pixels instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(destRect, source.image_, sourceRect);
    painter.end();
    Changed(clipped);
}

void TCanvas::Assign(TCanvas& source) {
    pending_.reset(); // all of it is drawn over
    blankSize_ = QSize();
    // Image() also writes what the source has deferred and makes its pixels if it is blank.
    const QImage& pixels = source.Image();
    if (image_.size() != pixels.size() || image_.format() != pixels.format() ||
        image_.bytesPerLine() != pixels.bytesPerLine())
        image_ = pixels.format() == QImage::Format_RGB32
                     ? NewImage(pixels.size())
                     : NewHugePageImage(pixels.size(), pixels.format());
    if (!pixels.isNull())
        std::memcpy(image_.bits(), pixels.constBits(), pixels.sizeInBytes());
    Changed(image_.rect());
}

void TCanvas::Resize(QSize size) {
    if (Blank()) {
        // Each dimension grows by itself: 100x50 asked for 80x70 becomes 100x70. While blank, just
        // the size is recorded.
        const QSize grown = size.expandedTo(blankSize_);
        if (grown != blankSize_) {
            blankSize_ = grown;
            Changed(QRect(QPoint(0, 0), grown));
        }
        return;
    }
    const QSize grown = size.expandedTo(image_.size());
    if (grown == image_.size())
        return;
    WritePending();
    QImage larger = NewImage(grown);
    larger.fill(ToQColor(ground_));
    if (!image_.isNull()) {
        QPainter painter(&larger);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(larger);
    Changed(image_.rect());
}

void TCanvas::SetGround(TColor ground) {
    ground_ = ground;
    // Existing pixels keep the old ground, so Rectangle may no longer skip a clear in the new
    // color.
    groundOnly_ = false;
    // The ground is part of what a replacement takes from its reference, so one made after this
    // must not continue one made before.
    generation_ = NewGeneration();
    if (Blank())
        Changed(QRect(QPoint(0, 0), blankSize_));
}

void TCanvas::Changed(const QRegion& region) {
    paintedFlushed_ = false; // told of by the next Flush's region alone
    // Read before Note adds to the region, so that just the first change since a Flush makes the
    // call.
    const bool due = changed_.isEmpty();
    Note(region);
    if (due && !changed_.isEmpty() && OnFlushDue)
        OnFlushDue();
}

void TCanvas::Note(const QRegion& region) {
    // An empty region leaves the generation alone, so a replacement that changed nothing doesn't
    // stop later ones from being folded.
    if (region.isEmpty())
        return;
    generation_ = NewGeneration();
    changed_ |= region;
    groundOnly_ = false;
}
