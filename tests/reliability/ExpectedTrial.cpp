/*
 * Builds the picture a trial should show and compares a real canvas with it. The scene without the
 * left figure is kept apart from the full image, so a change of offset can restore the ground from
 * it. The result line goes onto the image alone.
 */
#include "ExpectedTrial.h"

#include "../FigureBounds.h"
#include "stimulus/FigureDrawing.h"
#include "tests/support/Texts.h"

#include <algorithm>
#include <cstring>

// The layout follows the client area, while the canvas may be larger. It must not be smaller, as
// Compare reads client-sized rows from the image.
ExpectedTrial::ExpectedTrial(QSize client, QSize canvas, const QString& fontName, int exitWidth,
                             int exitHeight, std::int32_t radiusOffset)
    : client_(client), layout_(stimulus::ComputeLayout(client.width(), client.height())),
      exitWidth_(exitWidth), exitHeight_(exitHeight), offset_(radiusOffset) {
    scene_.Resize(canvas); // a white ground
    scene_.Font.Name = fontName;
    scene_.Font.Height = layout_.TextHeight;
    scene_.Font.Color = clWindowText;
    scene_.TextOut(2 * exitWidth, 0, kInstructionLine);
    // Heights below 200 give pen width 0, drawn here as 1.
    scene_.Pen.Width = std::max(1, layout_.PenWidth);
    stimulus::DrawFigure(scene_, stimulus::RightFigure(layout_));
    // Copied before the left figure is drawn, so the scene never contains it.
    image_.Assign(scene_);
    image_.Pen = scene_.Pen;
    image_.Font = scene_.Font;
    stimulus::DrawFigure(image_, stimulus::LeftFigure(layout_, offset_));
}

void ExpectedTrial::SetOffset(std::int32_t radiusOffset) {
    const int pen = image_.Pen.Width;
    // Taken before the offset changes: when the figure shrinks, the new bounds would leave the old
    // outline behind.
    const QRect old = FigureBounds(stimulus::LeftFigure(layout_, offset_), pen);
    image_.CopyRect(old, scene_, old);
    offset_ = radiusOffset;
    stimulus::DrawFigure(image_, stimulus::LeftFigure(layout_, offset_));
}

void ExpectedTrial::ShowResult(std::int32_t radiusOffset) {
    // Diameters, left first: base 56 and offset -5 give 102 and 112.
    image_.TextOut(exitWidth_, 2 * exitHeight_,
                   ResultLine(2 * (layout_.BaseRadius + radiusOffset), 2 * layout_.BaseRadius));
}

QString ExpectedTrial::Compare(TCanvas& canvas) {
    const QImage& want = image_.Image(); // the canvas may have grown since
    const QImage& got = canvas.Image();
    if (got.width() < client_.width() || got.height() < client_.height())
        return QStringLiteral("the canvas is %1x%2, smaller than the client area %3x%4")
            .arg(got.width())
            .arg(got.height())
            .arg(client_.width())
            .arg(client_.height());
    const auto rowBytes = static_cast<std::size_t>(client_.width()) * sizeof(QRgb);
    for (int y = 0; y < client_.height(); ++y) {
        const auto* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        const auto* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        if (std::memcmp(w, g, rowBytes) == 0)
            continue;
        // Needs no bound, because memcmp has found a difference within this row.
        int x = 0;
        while (w[x] == g[x])
            ++x;
        return QStringLiteral("pixel (%1, %2) is #%3, not #%4")
            .arg(x)
            .arg(y)
            .arg(g[x] & 0xFFFFFF, 6, 16, QLatin1Char('0'))
            .arg(w[x] & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
    return {};
}
