#include "ReferenceSnapshot.h"

#include "HugePageImage.h"

#include <cstring>

void ReferenceSnapshot::Take(const QImage& pixels, TColor ground) {
    bounds_ = pixels.rect();
    image_ = QImage();
    uniform_.reset();
    origin_ = QPoint();
    ground_ = ground;
    generation_ = NewGeneration();
}

ReferenceView ReferenceSnapshot::View() const {
    return ReferenceView{image_, origin_, uniform_, ground_, generation_};
}

void ReferenceSnapshot::Extend(const QImage& source, const QRect& area) {
    const QRect held(origin_, image_.size());
    const QRect wanted = area & bounds_ & source.rect();
    if (wanted.isEmpty() || held.contains(wanted))
        return;
    // Grown by half again on every side it grows, so that a figure growing
    // a pixel at a time is taken in a few steps. The first take, at a trial
    // start, already holds a quarter more on every side: the first press
    // then finds what it reaches held, and does not wait for fresh memory.
    QRect grown = held.isEmpty() ? wanted : held | wanted;
    if (held.isEmpty()) {
        grown.adjust(-grown.width() / 4, -grown.height() / 4, grown.width() / 4,
                     grown.height() / 4);
        grown &= bounds_ & source.rect();
    } else {
        const int dx = grown.width() / 2, dy = grown.height() / 2;
        grown.adjust(grown.left() < held.left() ? -dx : 0, grown.top() < held.top() ? -dy : 0,
                     grown.right() > held.right() ? dx : 0,
                     grown.bottom() > held.bottom() ? dy : 0);
        grown &= bounds_ & source.rect();
    }
    QImage larger = NewHugePageImage(grown.size(), source.format());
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
        copy(source, QPoint(0, 0), rect);
    image_ = std::move(larger);
    origin_ = grown.topLeft();

    auto uniform = std::make_shared<std::vector<UniformRow>>(image_.height());
    for (int y = 0; y < image_.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        const int width = image_.width();
        UniformRow& row = (*uniform)[y];
        row.Color = line[0];
        int left = 0, right = width - 1;
        while (left < width && line[left] == row.Color)
            ++left;
        while (right > left && line[right] == row.Color)
            --right;
        row.Left = left + origin_.x();
        row.Right = right + origin_.x();
    }
    uniform_ = std::move(uniform);
    generation_ = NewGeneration();
}
