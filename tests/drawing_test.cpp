// The figures on the canvas: where the geometry puts them, and a left figure
// that can be redrawn any number of times without harming the rest.
#include "FigureBounds.h"
#include "stimulus/FigureDrawing.h"
#include "tests/support/Texts.h"

#include <QTest>

using namespace stimulus;

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// The scene a trial starts with, drawn the way the trial start draws it,
// and the reference kept of it before the left figure goes on.
struct Scene {
    Scene(int width, int height) : layout(ComputeLayout(width, height)) {
        canvas.Resize(QSize(width, height));
        canvas.Font.Name = QStringLiteral("ＭＳ Ｐゴシック");
        canvas.Font.Color = clBlack;
        canvas.Font.Height = layout.TextHeight;
        canvas.Pen.Color = clWhite;
        canvas.Brush.Color = clWhite;
        canvas.Rectangle(0, 0, width, height);
        canvas.TextOut(150, 0, kInstructionLine);
        canvas.Pen.Color = clBlack;
        canvas.Pen.Width = layout.PenWidth;
        DrawFigure(canvas, RightFigure(layout));
        reference.Assign(canvas);
        snapshot.Take(canvas.Image(), canvas.Ground());
        Redraw(0);
    }
    void Redraw(int newOffset) {
        RedrawLeftFigure(canvas, snapshot, layout, offset, newOffset);
        offset = newOffset;
    }
    // What the screen must show: the reference with only the current left
    // figure on top, black on white.
    QImage Expected() {
        TCanvas fresh;
        fresh.Assign(reference);
        fresh.Pen = TPen{clBlack, layout.PenWidth};
        fresh.Brush = TBrush{clWhite};
        DrawFigure(fresh, LeftFigure(layout, offset));
        return fresh.Image();
    }

    Layout layout;
    TCanvas canvas;
    TCanvas reference; // a full copy, for the expected pictures
    ReferenceSnapshot snapshot;
    int offset = 0;
};

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT

  private slots:
    // Each circle's centre is white and its outline black at the radius.
    void circlesStandWhereTheGeometryPutsThem() {
        Scene scene(1000, 700);
        const Layout& layout = scene.layout;
        for (const Figure& figure : {RightFigure(layout), LeftFigure(layout, 0)}) {
            for (const Circle& c : figure) {
                QCOMPARE(scene.canvas.Pixel(c.X, c.Y), kWhite);
                bool outline = false;
                for (int d = -layout.PenWidth; d <= layout.PenWidth; ++d)
                    outline |= scene.canvas.Pixel(c.X + c.R + d, c.Y) == kBlack;
                QVERIFY2(
                    outline,
                    qPrintable(
                        QStringLiteral("no outline at %1,%2 r %3").arg(c.X).arg(c.Y).arg(c.R)));
                QCOMPARE(scene.canvas.Pixel(c.X + c.R + layout.PenWidth + 2, c.Y) == kBlack, false);
            }
        }
    }

    void shrinkThenGrowRestoresEveryPixel_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("start");
        QTest::newRow("1000x700 at 0") << QSize(1000, 700) << 0;
        QTest::newRow("1920x1080 at 7") << QSize(1920, 1080) << 7;
        QTest::newRow("pen 0, 640x150") << QSize(640, 150) << -3;
        QTest::newRow("radius through zero") << QSize(800, 600) << -45;
    }
    void shrinkThenGrowRestoresEveryPixel() {
        QFETCH(QSize, size);
        QFETCH(int, start);
        Scene scene(size.width(), size.height());
        scene.Redraw(start);
        const QImage before = scene.canvas.Image();
        scene.Redraw(start - 1); // N
        QVERIFY(scene.canvas.Image() != before);
        scene.Redraw(start); // M
        QCOMPARE(scene.canvas.Image(), before);
    }

    // Grown into the right figure and the instruction line, then shrunk back:
    // both are whole again, and the screen is exactly the reference plus the
    // current left figure.
    void growingIntoTheReferenceLeavesItWhole() {
        Scene scene(1000, 700);
        const QImage untouched = scene.Expected();
        for (int offset = 1; offset <= 400; offset += 3) {
            scene.Redraw(offset);
            QCOMPARE(scene.canvas.Image(), scene.Expected());
        }
        for (int offset = 400; offset >= 0; offset -= 7)
            scene.Redraw(offset);
        scene.Redraw(0);
        QCOMPARE(scene.canvas.Image(), untouched);
    }

    // The canvas's pen may have been left in another colour by other
    // drawing: the figure is still drawn in black.
    void redrawDrawsInBlackWhateverThePen() {
        Scene scene(1000, 700);
        scene.canvas.Pen.Color = clWhite;
        scene.Redraw(-4);
        QCOMPARE(scene.canvas.Image(), scene.Expected());
    }

    void redrawChangesOnlyTheFiguresArea() {
        Scene scene(3840, 2160);
        scene.canvas.Flush(); // the scene as drawn so far
        scene.Redraw(-1);
        const QRect changed = scene.canvas.Flush().boundingRect();
        QVERIFY(!changed.isEmpty());
        const QRect area = FigureBounds(LeftFigure(scene.layout, 0), scene.layout.PenWidth);
        QVERIFY(area.contains(changed));
        QVERIFY(changed.width() < 3840 / 4);
    }
};

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
