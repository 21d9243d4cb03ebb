// The canvas draws like the platform the figures were designed on: aliased
// shapes in exact colours, GDI-style font heights, a Japanese face for the
// Japanese texts.
#include "raster/Canvas.h"
#include "raster/FontFace.h"
#include "raster/ReferenceSnapshot.h"
#include "tests/support/Texts.h"

#include <QFontMetrics>
#include <QRandomGenerator>
#include <QTest>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");

TCanvas WhiteCanvas(int width, int height) {
    TCanvas canvas(clWhite);
    canvas.Resize(QSize(width, height));
    canvas.Brush.Color = clWhite;
    canvas.Font.Name = kGothic;
    return canvas;
}

int CountColour(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) | 0xFF000000) == colour;
    return count;
}

// Distance from (cx, cy) to the outermost black pixel along the row through cy.
int OutlineReachRight(TCanvas& canvas, int cx, int cy) {
    int reach = -1;
    for (int x = cx; x < canvas.Size().width(); ++x)
        if (canvas.Pixel(x, cy) == kBlack)
            reach = x - cx;
    return reach;
}

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void ellipseOutlineAtRadiusWithWhiteInterior_data() {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("penWidth");
        QTest::newRow("pen 0 draws one pixel") << 40 << 0;
        QTest::newRow("pen 1") << 40 << 1;
        QTest::newRow("pen 3") << 56 << 3;
        QTest::newRow("pen 10") << 120 << 10;
    }
    void ellipseOutlineAtRadiusWithWhiteInterior() {
        QFETCH(int, radius);
        QFETCH(int, penWidth);
        TCanvas canvas = WhiteCanvas(400, 400);
        canvas.Pen.Color = clBlack;
        canvas.Pen.Width = penWidth;
        const int cx = 200, cy = 200;
        canvas.Ellipse(cx - radius, cy - radius, cx + radius, cy + radius);

        const QImage& image = canvas.Image();
        QCOMPARE(CountColour(image, kBlack) + CountColour(image, kWhite),
                 image.width() * image.height());
        QCOMPARE(canvas.Pixel(cx, cy), kWhite);
        const int halfPen = std::max(1, penWidth) / 2;
        const int reach = OutlineReachRight(canvas, cx, cy);
        QVERIFY2(std::abs(reach - radius) <= halfPen + 1, qPrintable(QString::number(reach)));
        // The outline is as wide as the pen: count black pixels along the row.
        int thickness = 0;
        for (int x = cx; x < cx + radius + penWidth + 2; ++x)
            thickness += canvas.Pixel(x, cy) == kBlack;
        QVERIFY2(std::abs(thickness - std::max(1, penWidth)) <= 1,
                 qPrintable(QString::number(thickness)));
    }

    void whitePassLeavesNoFringe() {
        TCanvas canvas = WhiteCanvas(300, 300);
        for (int pen : {0, 1, 2, 5}) {
            canvas.Pen.Width = pen;
            canvas.Pen.Color = clBlack;
            canvas.Ellipse(37, 41, 251, 263);
            canvas.Pen.Color = clWhite;
            canvas.Ellipse(37, 41, 251, 263);
            QCOMPARE(CountColour(canvas.Image(), kWhite), 300 * 300);
        }
    }

    void reversedCornersDrawTheSameEllipse() {
        TCanvas ordered = WhiteCanvas(200, 200);
        TCanvas reversed = WhiteCanvas(200, 200);
        ordered.Pen.Width = reversed.Pen.Width = 2;
        ordered.Ellipse(60, 50, 140, 150);
        reversed.Ellipse(140, 150, 60, 50);
        QCOMPARE(reversed.Image(), ordered.Image());
        QVERIFY(CountColour(ordered.Image(), kBlack) > 0);
    }

    void collapsedBoxDoesNotCrash() {
        TCanvas canvas = WhiteCanvas(50, 50);
        canvas.Ellipse(25, 25, 25, 25);
        canvas.Ellipse(-100000, -100000, 100000, 100000);
        canvas.Ellipse(900, 900, 1000, 1000); // wholly outside
        QCOMPARE(canvas.Size(), QSize(50, 50));
    }

    void rectangleCoversTheBoxExactly() {
        TCanvas canvas(clBtnFace);
        canvas.Resize(QSize(100, 80));
        canvas.Pen.Color = clWhite;
        canvas.Brush.Color = clWhite;
        canvas.Rectangle(0, 0, 100, 80);
        QCOMPARE(CountColour(canvas.Image(), kWhite), 100 * 80);

        TCanvas inner = WhiteCanvas(100, 80);
        inner.Brush.Color = clBlack;
        inner.Pen.Color = clBlack;
        inner.Rectangle(10, 20, 30, 25); // excludes right and bottom edges
        QCOMPARE(CountColour(inner.Image(), kBlack), 20 * 5);

        // One or two pixels across, a box is all outline (a client area 1 pixel high).
        for (const QRect& box : {QRect(0, 0, 100, 1), QRect(7, 3, 1, 70), QRect(5, 9, 40, 2)}) {
            TCanvas thin = WhiteCanvas(100, 80);
            thin.Pen.Color = clBlack;
            thin.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
            QCOMPARE(CountColour(thin.Image(), kBlack), box.width() * box.height());
        }
    }

    // Positive heights are the cell (ascent plus descent), negative ones the
    // character: its pixel size, the cell a little taller.
    void fontHeightFollowsTheSign_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("cell");
        QTest::newRow("cell 23") << 23 << 22 << 23;
        QTest::newRow("cell 12") << 12 << 11 << 12;
        QTest::newRow("cell 72") << 72 << 67 << 72;
        QTest::newRow("character 12") << -12 << 12 << 13;
        QTest::newRow("character 16") << -16 << 16 << 17;
    }
    void fontHeightFollowsTheSign() {
        QFETCH(int, height);
        QFETCH(int, pixelSize);
        QFETCH(int, cell);
        const QFont font = MakeFont(kGothic, height);
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(QFontMetrics(font).height(), cell);
    }

    void textOutFillsItsCellWithTheBrush() {
        TCanvas canvas(clBtnFace);
        canvas.Resize(QSize(800, 60));
        canvas.Brush.Color = clWhite;
        canvas.Font.Name = kGothic;
        canvas.Font.Height = 23;
        canvas.Font.Color = clBlack;
        canvas.TextOut(10, 5, kInstructionLine);
        const int width = canvas.TextWidth(kInstructionLine);
        QVERIFY(width > 0);
        const int cell = canvas.TextHeight(kInstructionLine);
        // Trailing spaces count in the width and are filled with the brush.
        QCOMPARE(canvas.Pixel(10 + width - 2, 5 + cell / 2), kWhite);
        QVERIFY(canvas.Pixel(10 + width + 1, 5 + cell / 2) != kWhite);
        QVERIFY(canvas.Pixel(9, 5) != kWhite);
        int black = 0;
        for (int y = 5; y < 5 + cell; ++y)
            for (int x = 10; x < 10 + width; ++x)
                black += canvas.Pixel(x, y) == kBlack;
        QVERIFY(black > 100);
    }

    // Every character of the Japanese texts comes from one installed
    // Japanese face, so none shows as an empty box.
    void japaneseTextsUseOneJapaneseFace() {
        const QString face = ResolveFontFace(kGothic);
        QVERIFY2(face != kGothic, "a substitute face must be chosen");
        const QFont font = MakeFont(kGothic, 23);
        const QFontMetrics metrics(font);
        const QString texts = kInstructionLine + kPrompt + ResultLine(0, 0);
        for (const QChar c : texts)
            QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("missing glyph: ") + c));

        // Distinct characters render as distinct shapes (boxes would all match).
        auto render = [&](const QString& text) {
            TCanvas canvas = WhiteCanvas(40, 40);
            canvas.Font.Height = 23;
            canvas.Font.Color = clBlack;
            canvas.TextOut(2, 2, text);
            return canvas.Image();
        };
        const QImage small = render(QStringLiteral("小"));
        QVERIFY(small != render(QStringLiteral("大")));
        QVERIFY(render(QStringLiteral("Ｎ")) != render(QStringLiteral("Ｍ")));
        QVERIFY(CountColour(small, kBlack) > 10);
    }

    void resizeGrowsOnlyAndKeepsTheDrawing() {
        TCanvas canvas = WhiteCanvas(100, 100);
        canvas.Ellipse(10, 10, 90, 90);
        const QImage before = canvas.Image();
        canvas.Resize(QSize(50, 50));
        QCOMPARE(canvas.Size(), QSize(100, 100));
        canvas.Resize(QSize(150, 120));
        QCOMPARE(canvas.Size(), QSize(150, 120));
        QCOMPARE(canvas.Image().copy(0, 0, 100, 100), before);
        QCOMPARE(canvas.Pixel(140, 110), kWhite);
    }

    // Replacing a group of ellipses gives exactly what drawing the new group
    // over the reference gives, and reports every pixel it changed: for boxes
    // anywhere (overlapping, reversed, collapsed, partly outside), and for
    // circles set apart as figures are, each moved or resized a little or a
    // lot, so that some stay clear of the others and some run into them.
    void replacingEllipsesEqualsDrawingAnew_data() {
        QTest::addColumn<bool>("apart");
        QTest::newRow("anywhere") << false;
        QTest::newRow("circles apart") << true;
    }
    void replacingEllipsesEqualsDrawingAnew() {
        QFETCH(bool, apart);
        QRandomGenerator random(apart ? 2026121502 : 20261215);
        for (int round = 0; round < 200; ++round) {
            TCanvas reference = WhiteCanvas(160, 120);
            reference.Pen.Width = 1;
            reference.Ellipse(20, 10, 150, 110); // something under the group
            const int pen = random.bounded(0, 7);
            auto randomGroup = [&] {
                std::vector<EllipseBox> group(random.bounded(0, 5));
                for (EllipseBox& box : group)
                    box = EllipseBox{random.bounded(-30, 190), random.bounded(-30, 150),
                                     random.bounded(-30, 190), random.bounded(-30, 150)};
                if (random.bounded(2) && !group.empty()) // circles, as the figures use
                    group[0].Y2 = group[0].Y1 + (group[0].X2 - group[0].X1);
                return group;
            };
            // Centres on a grid 50 pixels apart, one of them off the left edge.
            auto circlesApart = [&](int step) {
                std::vector<EllipseBox> group;
                for (int k = 0; k < 4; ++k) {
                    const int x = -5 + 55 * k + random.bounded(-step, step + 1);
                    const int y = 35 + 50 * (k % 2) + random.bounded(-step, step + 1);
                    const int r = 8 + random.bounded(0, 8 + step);
                    group.push_back(EllipseBox{x - r, y - r, x + r, y + r});
                }
                return group;
            };
            const int step = random.bounded(2) ? 1 : 12;
            const std::vector<EllipseBox> drawn = apart ? circlesApart(0) : randomGroup();
            std::vector<EllipseBox> next = apart ? drawn : randomGroup();
            if (apart) {
                for (EllipseBox& box : next) {
                    const int dx = random.bounded(-step, step + 1);
                    const int dy = random.bounded(-step, step + 1);
                    const int grow = random.bounded(-step, step + 1);
                    box = EllipseBox{box.X1 + dx - grow, box.Y1 + dy - grow, box.X2 + dx + grow,
                                     box.Y2 + dy + grow};
                }
            }
            auto drawOver = [&](const std::vector<EllipseBox>& group) {
                TCanvas canvas;
                canvas.Assign(reference);
                canvas.Pen.Width = pen;
                for (const EllipseBox& b : group)
                    canvas.Ellipse(b.X1, b.Y1, b.X2, b.Y2);
                return canvas;
            };
            TCanvas canvas = drawOver(drawn);
            const QImage before = canvas.Image();
            canvas.Flush(); // what drawing it took
            canvas.ReplaceEllipses(drawn, next, reference);
            const QRegion reported = canvas.Flush();
            QVERIFY2(canvas.Image() == drawOver(next).Image(),
                     qPrintable(QStringLiteral("round %1").arg(round)));
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 160; ++x)
                    if (canvas.Pixel(x, y) != before.pixel(x, y))
                        QVERIFY2(reported.contains(QPoint(x, y)),
                                 qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    // The points a deferred replacement reports, each drawn in its color
    // over the pixels as they were, give the pixels as they are: no pixel
    // changed is missing, none is reported in the wrong color, and none lies
    // outside the region reported. A press over the ground always has them;
    // over what other shapes left under it, or where its ellipses overlap,
    // they may be missing, never wrong.
    void paintedPointsRebuildTheChange_data() {
        QTest::addColumn<bool>("press");
        QTest::newRow("a press over the ground") << true;
        QTest::newRow("anything over anything") << false;
    }
    void paintedPointsRebuildTheChange() {
        QFETCH(bool, press);
        QRandomGenerator random(press ? 20270103 : 2027010302);
        int withPoints = 0, steps = 0;
        for (int round = 0; round < 40; ++round) {
            TCanvas reference = WhiteCanvas(240, 160);
            if (!press) {
                reference.Pen.Width = 1;
                reference.Ellipse(20, 10, 200, 150);
                reference.TextOut(5, 70, QStringLiteral("キーＮ"));
            }
            TCanvas canvas;
            canvas.Assign(reference);
            // As the window keeps what lies under the figure it redraws.
            ReferenceSnapshot under;
            under.Take(reference.Image(), reference.Ground());
            canvas.Pen.Width = random.bounded(0, 6);
            canvas.OnFlushDue = [] {};
            canvas.NotePainted = true;
            int x = 120, y = 80, r = random.bounded(5, 60);
            auto group = [&] {
                // A central circle and two small ones beside it, some off the image.
                return std::vector<EllipseBox>{{x - r, y - r, x + r, y + r},
                                               {x - r - 30, y - 5, x - r - 20, y + 5},
                                               {x + r + 150, y - 5, x + r + 160, y + 5}};
            };
            std::vector<EllipseBox> drawn;
            for (int step = 0; step < 25; ++step, ++steps) {
                const QImage before = canvas.Image().copy();
                canvas.Flush();
                r = std::max(0,
                             r + (press ? (random.bounded(2) ? 1 : -1) : random.bounded(-9, 10)));
                if (!press) {
                    x += random.bounded(-30, 31);
                    y += random.bounded(-30, 31);
                }
                const std::vector<EllipseBox> next = group();
                canvas.ReplaceEllipses(drawn, next, under);
                const QRegion reported = canvas.Flush();
                drawn = next;
                const PaintedPoints* painted = canvas.Painted();
                if (press && step > 0)
                    QVERIFY2(painted,
                             qPrintable(QStringLiteral("round %1 step %2").arg(round).arg(step)));
                if (!painted)
                    continue;
                ++withPoints;
                QImage rebuilt = before;
                for (const PaintedPoints::Color& color : painted->Colors())
                    for (std::size_t k = 0; k < color.Size(); ++k) {
                        const PaintedPoints::Point p = color.Points()[k];
                        QVERIFY(reported.contains(QPoint(p.X, p.Y)));
                        rebuilt.setPixel(p.X, p.Y, color.Rgb);
                    }
                QVERIFY2(rebuilt == canvas.Image(),
                         qPrintable(QStringLiteral("round %1 step %2").arg(round).arg(step)));
            }
        }
        // Both kinds of flush were met.
        QVERIFY(withPoints > 0);
        if (!press)
            QVERIFY(withPoints < steps);
    }

    // Anything else drawn before the flush is told of by the region alone.
    // So is a replacement whose points no window asked for.
    void otherDrawingLeavesNoPoints() {
        TCanvas reference = WhiteCanvas(200, 100);
        TCanvas canvas;
        canvas.Assign(reference);
        canvas.OnFlushDue = [] {};
        canvas.NotePainted = true;
        canvas.Flush();
        canvas.ReplaceEllipses({}, {EllipseBox{10, 10, 50, 50}}, reference);
        canvas.Flush();
        canvas.ReplaceEllipses({EllipseBox{10, 10, 50, 50}}, {EllipseBox{9, 9, 51, 51}}, reference);
        canvas.Flush();
        QVERIFY(canvas.Painted()); // as a press has them
        canvas.ReplaceEllipses({EllipseBox{9, 9, 51, 51}}, {EllipseBox{10, 10, 50, 50}}, reference);
        canvas.TextOut(100, 10, QStringLiteral("GO"));
        canvas.Flush();
        QVERIFY(!canvas.Painted());
        // Nor are pixels noted where no window draws them.
        canvas.NotePainted = false;
        canvas.ReplaceEllipses({}, {EllipseBox{10, 10, 50, 50}}, reference);
        canvas.Flush();
        QVERIFY(!canvas.Painted());
    }

    // Rows read through the cache of shapes are the rows solved for the box
    // itself: near the origin and far from it, on both sides, cut off by the
    // image's top and bottom, beyond what is kept and after shapes were put
    // out of it.
    void cachedRowsMatchSolvedRows() {
        QRandomGenerator random(11);
        EllipseRowCache cache;
        const int height = 200;
        for (int round = 0; round < 400; ++round) {
            const int far = round % 4 == 3 ? (1 << 29) : round % 4 == 2 ? 100000 : 0;
            const int x = random.bounded(-300, 300) + (round % 2 ? far : -far);
            const int y = random.bounded(-100, 300);
            const int w = random.bounded(0, 60), h = random.bounded(0, 60);
            const int pen = random.bounded(0, 9);
            const EllipseBox box =
                random.bounded(2) ? EllipseBox{x, y, x + w, y + h} : EllipseBox{x + w, y + h, x, y};
            const PlacedRows placed = cache.Place(box, pen, height);
            EllipseRaster solved(box, pen);
            for (int row = -2; row < height + 2; ++row) {
                const RowSpans expected = row < 0 || row >= height ? RowSpans{} : solved.Row(row);
                QVERIFY2(placed.At(row) == expected,
                         qPrintable(QStringLiteral("round %1 row %2").arg(round).arg(row)));
            }
        }
    }

    // A snapshot taken before a group is first drawn serves as the reference
    // as a full copy would, step after step, however far the group moves or
    // grows over what lay under it, and holds only what the group reached.
    void snapshotServesAsAFullCopy() {
        QRandomGenerator random(4);
        for (int round = 0; round < 40; ++round) {
            TCanvas canvas = WhiteCanvas(300, 200);
            canvas.Pen.Width = 2;
            canvas.Ellipse(150, 20, 290, 180); // something under the group
            canvas.TextOut(5, 5, QStringLiteral("キーＮ"));
            TCanvas copy;
            ReferenceSnapshot snapshot;
            copy.Assign(canvas);
            snapshot.Take(canvas.Image(), canvas.Ground());
            TCanvas twin;
            twin.Assign(canvas);
            twin.Pen = canvas.Pen;
            canvas.Pen.Width = twin.Pen.Width = random.bounded(0, 6);
            std::vector<EllipseBox> drawn;
            int x = 60, y = 100, r = 10;
            for (int step = 0; step < 30; ++step) {
                r = std::max(0, r + random.bounded(-3, 12));
                x += random.bounded(-4, 5);
                y += random.bounded(-4, 5);
                const std::vector<EllipseBox> next = {EllipseBox{x - r, y - r, x + r, y + r},
                                                      EllipseBox{x + r, y - 8, x + r + 16, y + 8}};
                canvas.ReplaceEllipses(drawn, next, snapshot);
                twin.ReplaceEllipses(drawn, next, copy);
                QVERIFY2(canvas.Image() == twin.Image(),
                         qPrintable(QStringLiteral("round %1 step %2").arg(round).arg(step)));
                drawn = next;
            }
        }
        TCanvas canvas = WhiteCanvas(1000, 1000);
        ReferenceSnapshot snapshot;
        snapshot.Take(canvas.Image(), canvas.Ground());
        canvas.ReplaceEllipses({}, {EllipseBox{10, 10, 50, 50}}, snapshot);
        QVERIFY(snapshot.Size().width() * snapshot.Size().height() < 100 * 100);
        // Over the ground alone it keeps no pixels at all.
        QCOMPARE(snapshot.PixelsKept(), std::size_t(0));
    }

    // With a window to tell, replacements that take up one from another are
    // written as one when the canvas is next needed, with the same pixels and
    // every changed pixel reported.
    void deferredReplacementsAreWrittenAsOne() {
        TCanvas reference = WhiteCanvas(200, 200);
        reference.Ellipse(30, 30, 170, 170);
        TCanvas canvas, twin;
        canvas.Assign(reference);
        twin.Assign(reference);
        canvas.Pen.Width = twin.Pen.Width = 3;
        canvas.Flush(); // what the set-up drew
        int deferrals = 0;
        canvas.OnFlushDue = [&] { ++deferrals; };
        std::vector<EllipseBox> drawn;
        for (int r = 5; r < 60; r += 3) {
            const std::vector<EllipseBox> next = {EllipseBox{100 - r, 90 - r, 100 + r, 90 + r}};
            canvas.ReplaceEllipses(drawn, next, reference);
            twin.ReplaceEllipses(drawn, next, reference);
            drawn = next;
        }
        QCOMPARE(deferrals, 1);
        const QImage before = reference.Image();
        const QRegion reported = canvas.Flush();
        QCOMPARE(canvas.Image(), twin.Image());
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (canvas.Pixel(x, y) != before.pixel(x, y))
                    QVERIFY(reported.contains(QPoint(x, y)));
        // Anything else drawn writes what waits first.
        canvas.ReplaceEllipses(drawn, {}, reference);
        QCOMPARE(deferrals, 2);
        canvas.Pen.Color = clBlack;
        canvas.Ellipse(0, 0, 20, 20);
        twin.ReplaceEllipses(drawn, {}, reference);
        twin.Pen.Color = clBlack;
        twin.Ellipse(0, 0, 20, 20);
        QCOMPARE(canvas.Image(), twin.Image());
    }

    // Two deferred replacements are written as one only when the second
    // takes up where the first left off, with the same pen and brush, over a
    // reference unchanged since; otherwise each is written as asked. Either
    // way the pixels are those of the two written at once, one by one.
    void deferredReplacementsMergeOnlyWhenTheyContinue_data() {
        QTest::addColumn<QString>("between");
        QTest::newRow("continues") << "nothing";
        QTest::newRow("takes up elsewhere") << "elsewhere";
        QTest::newRow("pen colour") << "pen colour";
        QTest::newRow("pen width") << "pen width";
        QTest::newRow("brush") << "brush";
        QTest::newRow("another reference") << "another reference";
        QTest::newRow("reference drawn on") << "reference drawn on";
        QTest::newRow("snapshot extended") << "snapshot extended";
    }
    void deferredReplacementsMergeOnlyWhenTheyContinue() {
        QFETCH(QString, between);
        const bool snapshotted = between == QStringLiteral("snapshot extended");
        // What lies under: an outline where the first group stands, and one
        // far off that only the second group reaches.
        TCanvas reference = WhiteCanvas(300, 300);
        reference.Ellipse(40, 40, 100, 100);
        reference.Ellipse(200, 200, 290, 290);
        TCanvas other = WhiteCanvas(300, 300);
        other.Ellipse(50, 30, 90, 110);
        TCanvas canvas, twin;
        canvas.Assign(reference);
        twin.Assign(reference);
        ReferenceSnapshot snapshot;
        snapshot.Take(canvas.Image(), canvas.Ground());
        canvas.Pen.Width = twin.Pen.Width = 2;
        int deferrals = 0;
        canvas.OnFlushDue = [&] { ++deferrals; };
        auto replace = [&](const std::vector<EllipseBox>& drawn,
                           const std::vector<EllipseBox>& next, TCanvas& under) {
            if (snapshotted)
                canvas.ReplaceEllipses(drawn, next, snapshot);
            else
                canvas.ReplaceEllipses(drawn, next, under);
            twin.ReplaceEllipses(drawn, next, under);
        };

        const std::vector<EllipseBox> first = {EllipseBox{50, 50, 90, 90}};
        replace({}, first, reference);
        std::vector<EllipseBox> drawn = first;
        std::vector<EllipseBox> next = {EllipseBox{60, 45, 95, 80}};
        TCanvas* under = &reference;
        if (between == QStringLiteral("elsewhere"))
            drawn = {};
        else if (between == QStringLiteral("pen colour"))
            canvas.Pen.Color = twin.Pen.Color = clWhite;
        else if (between == QStringLiteral("pen width"))
            canvas.Pen.Width = twin.Pen.Width = 6;
        else if (between == QStringLiteral("brush"))
            canvas.Brush.Color = twin.Brush.Color = clBlack;
        else if (between == QStringLiteral("another reference"))
            under = &other;
        else if (between == QStringLiteral("reference drawn on"))
            reference.Ellipse(55, 55, 85, 85);
        else if (snapshotted)
            next = {EllipseBox{60, 60, 260, 260}};
        replace(drawn, next, *under);
        QCOMPARE(canvas.Image(), twin.Image());
        QCOMPARE(deferrals, between == QStringLiteral("nothing") ? 1 : 2);
    }

    // Rows taken one after another are stepped from the previous row; they
    // must agree with rows solved on their own.
    void steppedRowsMatchSolvedRows() {
        QRandomGenerator random(7);
        for (int round = 0; round < 300; ++round) {
            const int x = random.bounded(-50, 50), y = random.bounded(-50, 50);
            const int d = random.bounded(-120, 120), pen = random.bounded(0, 9);
            const EllipseBox box{x, y, x + d, y + d};
            EllipseRaster walked(box, pen);
            for (int row = walked.Top() - 1; row <= walked.Bottom() + 1; ++row) {
                EllipseRaster fresh(box, pen);
                QCOMPARE(walked.Row(row), fresh.Row(row));
            }
        }
    }

    void reportsOnlyWhatChanged() {
        TCanvas canvas = WhiteCanvas(500, 500);
        canvas.Flush(); // the white ground
        canvas.Pen.Width = 3;
        canvas.Ellipse(100, 120, 160, 180);
        const QRect changed = canvas.Flush().boundingRect();
        QVERIFY(canvas.Flush().isEmpty()); // each change is taken once
        QVERIFY(changed.contains(QRect(100, 120, 60, 60)));
        QVERIFY(changed.width() <= 64 && changed.height() <= 64);
    }

    // Clearing a canvas that is still all ground reports nothing to show; once
    // anything is drawn, or the ground changes, the same clearing is drawn.
    void clearingOnlyWhatNeedsIt() {
        TCanvas canvas = WhiteCanvas(300, 200);
        canvas.Image(); // pixels made, all ground
        canvas.Flush();
        canvas.Pen.Color = clWhite;
        canvas.Rectangle(0, 0, 300, 200);
        QVERIFY(canvas.Flush().isEmpty());

        canvas.Pen.Color = clBlack;
        canvas.Ellipse(10, 10, 60, 60);
        canvas.Flush();
        canvas.Pen.Color = clWhite;
        canvas.Rectangle(0, 0, 300, 200);
        QCOMPARE(canvas.Flush().boundingRect(), QRect(0, 0, 300, 200));
        QCOMPARE(CountColour(canvas.Image(), kBlack), 0);

        TCanvas reground = WhiteCanvas(300, 200);
        reground.Image();
        reground.SetGround(clBlack);
        reground.Flush();
        reground.Pen.Color = clBlack;
        reground.Brush.Color = clBlack;
        reground.Rectangle(0, 0, 300, 200);
        QCOMPARE(reground.Flush().boundingRect(), QRect(0, 0, 300, 200));
        QCOMPARE(CountColour(reground.Image(), kBlack), 300 * 200);
    }
};

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
