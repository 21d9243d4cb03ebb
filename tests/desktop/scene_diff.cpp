// Compares the client area in a screenshot with the scene ptalvik-render
// drew for the same size and offset. Prints one line "x y width height" for
// each box of differing pixels, in client coordinates; pixels within two
// pixels of each other share a box, and overlapping boxes merge, so a button
// and its caption come out as one.
// Usage: scene_diff SCREENSHOT CLIENT_X CLIENT_Y SCENE
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QImage Opaque(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: scene_diff SCREENSHOT CLIENT_X CLIENT_Y SCENE\n");
        return 2;
    }
    const QImage screen = Opaque(QString::fromLocal8Bit(argv[1]));
    const int left = std::atoi(argv[2]);
    const int top = std::atoi(argv[3]);
    const QImage scene = Opaque(QString::fromLocal8Bit(argv[4]));
    if (screen.isNull() || scene.isNull()) {
        std::fprintf(stderr, "scene_diff: cannot read an image\n");
        return 2;
    }
    if (!screen.rect().contains(QRect(QPoint(left, top), scene.size()))) {
        std::fprintf(stderr, "scene_diff: the scene does not fit the screenshot there\n");
        return 1;
    }
    const int w = scene.width();
    const int h = scene.height();
    std::vector<char> differs(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(screen.constScanLine(top + y)) + left;
        const auto* b = reinterpret_cast<const QRgb*>(scene.constScanLine(y));
        for (int x = 0; x < w; ++x)
            differs[std::size_t(y) * w + x] = (a[x] & 0xffffff) != (b[x] & 0xffffff);
    }
    // Flood fill over differing pixels at most two apart.
    std::vector<char> seen(differs.size(), 0);
    std::vector<int> stack;
    std::vector<QRect> boxes;
    for (int start = 0; start < w * h; ++start) {
        if (!differs[start] || seen[start])
            continue;
        QRect box(start % w, start / w, 1, 1);
        seen[start] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x0 = at % w;
            const int y0 = at / w;
            box |= QRect(x0, y0, 1, 1);
            for (int y = std::max(0, y0 - 2); y <= std::min(h - 1, y0 + 2); ++y)
                for (int x = std::max(0, x0 - 2); x <= std::min(w - 1, x0 + 2); ++x) {
                    const int i = y * w + x;
                    if (differs[i] && !seen[i]) {
                        seen[i] = 1;
                        stack.push_back(i);
                    }
                }
        }
        boxes.push_back(box);
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j)
                if (boxes[i].intersects(boxes[j])) {
                    boxes[i] |= boxes[j];
                    boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
    for (const QRect& box : boxes)
        std::printf("%d %d %d %d\n", box.x(), box.y(), box.width(), box.height());
    return 0;
}
