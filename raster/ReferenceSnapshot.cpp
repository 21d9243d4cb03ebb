#include "ReferenceSnapshot.h"

#include "ReferenceRows.h"

#include <algorithm>
#include <vector>

namespace {

// The area held after `wanted` is asked for, with room to grow. Grown by
// half again on every side it grows, so that a figure growing a pixel at a
// time is taken in a few steps. The first take, at a trial start, already
// holds a quarter more on every side: the first press then finds what it
// reaches held.
QRect Grown(const QRect& held, const QRect& wanted) {
    QRect grown = held.isEmpty() ? wanted : held | wanted;
    if (held.isEmpty())
        return grown.adjusted(-grown.width() / 4, -grown.height() / 4, grown.width() / 4,
                              grown.height() / 4);
    const int dx = grown.width() / 2, dy = grown.height() / 2;
    return grown.adjusted(grown.left() < held.left() ? -dx : 0, grown.top() < held.top() ? -dy : 0,
                          grown.right() > held.right() ? dx : 0,
                          grown.bottom() > held.bottom() ? dy : 0);
}

// Columns from..to of `line` as a held row: its uniform color on either
// side, the pixels between kept in `detail`.
UniformRow Keep(const QRgb* line, int from, int to, std::vector<QRgb>& detail) {
    UniformRow row{line[from], from, to, detail.size()};
    while (row.Left <= to && line[row.Left] == row.Color)
        ++row.Left;
    while (row.Right > row.Left && line[row.Right] == row.Color)
        --row.Right;
    if (row.Left <= row.Right)
        detail.insert(detail.end(), line + row.Left, line + row.Right + 1);
    return row;
}

} // namespace

void ReferenceSnapshot::Take(const QImage& pixels, TColor ground) {
    bounds_ = pixels.rect();
    area_ = QRect();
    held_.reset();
    ground_ = ground;
    generation_ = NewGeneration();
}

ReferenceView ReferenceSnapshot::View() const {
    return ReferenceView{QImage(), area_, held_, ground_, generation_};
}

void ReferenceSnapshot::Extend(const QImage& source, const QRect& area) {
    const QRect wanted = area & bounds_ & source.rect();
    if (wanted.isEmpty() || area_.contains(wanted))
        return;
    const QRect grown = Grown(area_, wanted) & bounds_ & source.rect();
    auto held = std::make_shared<HeldRows>();
    held->Rows.reserve(std::size_t(grown.height()));
    // Each row as the reference stands: what is held already stays, the rest
    // has not been drawn over in the source since the snapshot.
    std::vector<QRgb> line(std::size_t(grown.right()) + 1);
    ReferenceRows before(View());
    PaintedPoints unused; // no window is told of these
    unused.Spoil();
    for (int y = grown.top(); y <= grown.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        std::copy(from + grown.left(), from + grown.right() + 1, line.begin() + grown.left());
        if (y >= area_.top() && y <= area_.bottom())
            before.Copy(y, area_.left(), area_.right(), line.data(), unused);
        held->Rows.push_back(Keep(line.data(), grown.left(), grown.right(), held->Detail));
    }
    area_ = grown;
    held_ = std::move(held);
    generation_ = NewGeneration();
}
