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

QRectF Box(int x1, int y1, int x2, int y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// The area a shape in `box` may touch, pen included, clipped to the image.
QRect Touched(int x1, int y1, int x2, int y2, int penWidth, const QSize& size) {
    const int margin = std::max(1, penWidth) / 2 + 2;
    QRect rect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    return rect.adjusted(-margin, -margin, margin, margin) & QRect(QPoint(0, 0), size);
}

} // namespace

TCanvas::TCanvas(TColor ground) : ground_(ground) {}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect touched = Touched(x1, y1, x2, y2, Pen.Width, image_.size());
    if (touched.isEmpty())
        return;
    QPainter painter(&image_);
    painter.setPen(MakePen(Pen));
    painter.setBrush(ToQColor(Brush.Color));
    painter.drawEllipse(Box(x1, y1, x2, y2));
    painter.end();
    Changed(touched);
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
    painter.drawRect(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 2, box.height() - 2));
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
