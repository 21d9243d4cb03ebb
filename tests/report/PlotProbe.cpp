/*
 * Reads the marks of a drawn plot back from its pixels and compares them with the diameters they
 * stand for. RedLine finds the reference line, DotsOf gathers coloured pixels into dots by flood
 * fill, and PerPixel derives the vertical scale from both. ProbePlot turns the result into a
 * message, and DotPlaces into plot coordinates. Found and expected dots are paired by index, so
 * both lists must run left to right and have the same length before PerPixel is called.
 */
#include "PlotProbe.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QColor kRed(0xd6, 0x27, 0x28);

// The tolerance takes in pixels slightly blended by antialiasing: for kRed, a red channel from 175
// to 253 passes. Two mark colours must differ by more than this in some channel to be told apart.
bool Near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) < 40 &&
           std::abs(qGreen(pixel) - colour.green()) < 40 &&
           std::abs(qBlue(pixel) - colour.blue()) < 40;
}

struct Dot {
    QPointF Centre;
    bool Filled = false;
    QColor Colour;
};

// The pixels of the blob of `colour` at `start`, marking them seen. Diagonal
// neighbours belong to it: a practice trial's ring, antialiased on a half
// pixel, is only a diagonal step wide at its sides.
std::vector<QPoint> Blob(const QImage& image, QPoint start, const QColor& colour,
                         std::vector<bool>& seen) {
    std::vector<QPoint> stack{start}, blob;
    // Pixels are marked when pushed, not when popped, so none enters the stack twice. The start is
    // taken as matching; the caller has tested it.
    seen[start.y() * image.width() + start.x()] = true;
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        blob.push_back(p);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1),
                                  QPoint(1, 1), QPoint(1, -1), QPoint(-1, 1), QPoint(-1, -1)}) {
            const QPoint q = p + step;
            // The bounds test comes first because it guards both the index into seen and the pixel
            // read.
            if (image.rect().contains(q) && !seen[q.y() * image.width() + q.x()] &&
                Near(image.pixel(q), colour)) {
                seen[q.y() * image.width() + q.x()] = true;
                stack.push_back(q);
            }
        }
    }
    return blob;
}

// The marks of `colours` above the legend, left to right: each blob's
// centre, whether its centre is of its colour (filled) or not (a ring), and
// its colour.
std::vector<Dot> DotsOf(const QImage& image, const std::vector<QColor>& colours) {
    std::vector<bool> seen(image.width() * image.height(), false);
    std::vector<Dot> dots;
    const int bottom = image.height() * 85 / 100; // the legend's markers lie below
    for (const QColor& colour : colours)
        for (int y = 0; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (seen[y * image.width() + x] || !Near(image.pixel(x, y), colour))
                    continue;
                const std::vector<QPoint> blob = Blob(image, QPoint(x, y), colour, seen);
                QPointF sum;
                for (const QPoint p : blob)
                    sum += p;
                const QPointF centre = sum / static_cast<qreal>(blob.size());
                // Specks under 8 pixels are dropped, though they stay marked as seen. The mean
                // position of a ring falls in its hollow, where the pixel is not of its colour, so
                // Filled becomes false.
                if (blob.size() >= 8)
                    dots.push_back({centre, Near(image.pixel(centre.toPoint()), colour), colour});
            }
    std::sort(dots.begin(), dots.end(),
              [](const Dot& a, const Dot& b) { return a.Centre.x() < b.Centre.x(); });
    return dots;
}

struct Line {
    double Y = 0;    // the middle of its rows
    double Left = 0; // where its middle row starts and ends: the plot area's sides
    double Right = 0;
};

// The rows that are red over half the width: the line.
std::optional<Line> RedLine(const QImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int red = 0;
        for (int x = 0; x < image.width(); ++x)
            red += Near(image.pixel(x, y), kRed) ? 1 : 0;
        if (red > image.width() / 2)
            rows.push_back(y);
    }
    // Rows 100 to 103 pass as one thick line; 100 and 104 together do not, which also rejects two
    // separate lines.
    if (rows.empty() || rows.back() - rows.front() > 3)
        return std::nullopt;
    Line line{(rows.front() + rows.back()) / 2.0, 0, 0};
    const int middle = rows[rows.size() / 2];
    int x = 0;
    // Needs no bounds check: more than half of this row is red.
    while (!Near(image.pixel(x, middle), kRed))
        ++x;
    line.Left = x;
    for (x = image.width() - 1; !Near(image.pixel(x, middle), kRed); --x) {
    }
    // One past the last red pixel, so Right - Left is the length: pixels 50 to 549 give 550 - 50 =
    // 500.
    line.Right = x + 1;
    return line;
}

std::vector<QColor> ColoursOf(const std::vector<ExpectedDot>& dots) {
    std::vector<QColor> colours;
    for (const ExpectedDot& dot : dots)
        if (std::find(colours.begin(), colours.end(), dot.Colour) == colours.end())
            colours.push_back(dot.Colour);
    return colours;
}

// Pixels down per pixel of diameter, from the dot farthest from the line,
// where a pixel of rounding weighs least; 0 where every dot is on the line.
double PerPixel(const std::vector<ExpectedDot>& dots, const std::vector<Dot>& found, double line,
                double rightDiameter) {
    std::size_t far = 0;
    for (std::size_t i = 1; i < dots.size(); ++i)
        if (std::abs(dots[i].Diameter - rightDiameter) >
            std::abs(dots[far].Diameter - rightDiameter))
            far = i;
    if (dots[far].Diameter == rightDiameter)
        return 0;
    // Negative for a proper plot, as y grows downwards: diameter 120 against 100, drawn at y 240
    // with the line at 300, gives -60 / 20 = -3.
    return (found[far].Centre.y() - line) / (dots[far].Diameter - rightDiameter);
}

} // namespace

QString ProbePlot(const QImage& image, double rightDiameter, const std::vector<ExpectedDot>& dots) {
    const std::optional<Line> line = RedLine(image);
    if (!line)
        return QStringLiteral("no single red line across the plot");
    if (dots.empty())
        return QStringLiteral("no dots to look for");
    const std::vector<Dot> found = DotsOf(image, ColoursOf(dots));
    if (found.size() != dots.size())
        return QStringLiteral("%1 dots, not %2").arg(found.size()).arg(dots.size());
    const double perPixel = PerPixel(dots, found, line->Y, rightDiameter);
    // A pixel of diameter must raise a dot by at least half a pixel. Dots that are all on the line
    // are exempt, since PerPixel returns 0 for them.
    if (perPixel > -0.5 && std::any_of(dots.begin(), dots.end(), [&](const ExpectedDot& dot) {
            return dot.Diameter != rightDiameter;
        }))
        return QStringLiteral("larger diameters are not drawn higher up");
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // With scale -3 and the line at 300, diameter 90 belongs at 300 + 30 = 330.
        const double y = line->Y + perPixel * (dots[i].Diameter - rightDiameter);
        if (std::abs(found[i].Centre.y() - y) > 2)
            return QStringLiteral("dot %1 (%2 px) at y %3, not %4")
                .arg(i + 1)
                .arg(dots[i].Diameter)
                .arg(found[i].Centre.y())
                .arg(y);
        if (found[i].Colour != dots[i].Colour)
            return QStringLiteral("dot %1 is %2, not %3")
                .arg(i + 1)
                .arg(found[i].Colour.name(), dots[i].Colour.name());
        // Equality is the mismatch: practice dots must be hollow, the others filled.
        if (found[i].Filled == dots[i].Practice)
            return QStringLiteral("dot %1 is %2")
                .arg(i + 1)
                .arg(found[i].Filled ? QStringLiteral("filled") : QStringLiteral("hollow"));
    }
    return {};
}

std::vector<QPointF> DotPlaces(const QImage& image, double rightDiameter,
                               const std::vector<ExpectedDot>& dots) {
    const std::optional<Line> line = RedLine(image);
    const std::vector<Dot> found = DotsOf(image, ColoursOf(dots));
    if (!line || dots.empty() || found.size() != dots.size())
        return {};
    const double perPixel = PerPixel(dots, found, line->Y, rightDiameter);
    std::vector<QPointF> places;
    // Inverts the scale: y 240 gives 100 + (-60 / -3) = 120. A scale of 0 means that the expected
    // diameters all equal rightDiameter, and dividing by it must be avoided.
    for (const Dot& dot : found)
        places.emplace_back((dot.Centre.x() - line->Left) / (line->Right - line->Left),
                            perPixel == 0 ? rightDiameter
                                          : rightDiameter + (dot.Centre.y() - line->Y) / perPixel);
    return places;
}

std::vector<double> DotColumns(const QImage& image) {
    std::vector<double> columns;
    for (const Dot& dot : DotsOf(image, {kTrialBlue}))
        columns.push_back(dot.Centre.x());
    return columns;
}
