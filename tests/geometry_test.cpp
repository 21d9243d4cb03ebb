// Layout and circle positions, pixel for pixel, including the cases where
// extended precision and half-to-even rounding decide the pixel.
#include "stimulus/Extended.h"
#include "stimulus/Geometry.h"

#include <QTest>

using namespace stimulus;
using std::ldexp;

#if !PTALVIK_HARDWARE_EXTENDED
// QTest carries column values by meta type, so the types that addColumn and QFETCH name below are
// declared here. Extended needs it only where the hardware type is not in use.
Q_DECLARE_METATYPE(stimulus::Extended)
#endif
Q_DECLARE_METATYPE(stimulus::Layout)
Q_DECLARE_METATYPE(stimulus::Figure)

namespace {

// The values go in the order left centre, right centre, centre Y, base radius, text height, pen
// width. All are plain ints, so two swapped numbers still compile and show up only as a failing
// row.
Layout MakeLayout(int left, int right, int centerY, int base, int text, int pen) {
    return Layout{left, right, centerY, base, text, pen};
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name without it, which then
// runs once per row. The values in a row must follow the order of the addColumn calls.
class GeometryTest : public QObject {
    Q_OBJECT

  private slots:
    void roundsHalvesToEven_data() {
        QTest::addColumn<Extended>("value");
        QTest::addColumn<int>("expected");
        // One unit in the last place of 850.5 and 851.5, which lie in [2^9, 2^10).
        const Extended ulp = ldexp(Extended(1), 9 - 63);
        // An exact half goes to the even neighbour: 72.5 falls to 72 while 71.5 rises to 72, and
        // the negative halves behave alike, -1.5 and -2.5 both giving -2.
        QTest::newRow("72.5") << Extended(145) / 2 << 72;
        QTest::newRow("71.5") << Extended(143) / 2 << 72;
        QTest::newRow("0.5") << Extended(1) / 2 << 0;
        QTest::newRow("-0.5") << Extended(-1) / 2 << 0;
        QTest::newRow("-1.5") << Extended(-3) / 2 << -2;
        QTest::newRow("-2.5") << Extended(-5) / 2 << -2;
        // 851.5 less one unit must give 851, where the exact half would go to the even 852; 850.5
        // plus one unit must give 851, where the exact half would go to 850. A double is too
        // coarse to hold that unit, so these rows fail if the value passes through one.
        QTest::newRow("just below half") << Extended(1703) / 2 - ulp << 851;
        QTest::newRow("just above half") << Extended(1701) / 2 + ulp << 851;
        // Values beyond the 32-bit range stop at its ends instead of wrapping round.
        QTest::newRow("saturates high") << Extended(1e12) << 2147483647;
        QTest::newRow("saturates low") << Extended(-1e12) << int(-2147483648LL);
    }
    void roundsHalvesToEven() {
        QFETCH(Extended, value);
        QFETCH(int, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    void layout_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<Layout>("expected");
        // The right centre is 0.65 of the width. The last two numbers drop their fraction: 700 /
        // 200 is 3.5 and gives pen 3, where rounding half to even would give 4.
        QTest::newRow("worked example") << 1000 << 700 << MakeLayout(225, 650, 350, 56, 23, 3);
        // 72.5 and 71.5 both round to 72.
        QTest::newRow("base radius half to even down")
            << 1289 << 700 << MakeLayout(290, 838, 350, 72, 23, 3);
        QTest::newRow("base radius half to even up")
            << 1272 << 700 << MakeLayout(286, 827, 350, 72, 23, 3);
        // 1310 * 2.6 is just below 3406 in extended precision: 851, not 852.
        QTest::newRow("extended product below half 1310")
            << 1310 << 700 << MakeLayout(295, 851, 350, 74, 23, 3);
        QTest::newRow("extended product below half 1550")
            << 1550 << 700 << MakeLayout(349, 1007, 350, 87, 23, 3);
        QTest::newRow("extended product below half 190")
            << 190 << 700 << MakeLayout(43, 123, 350, 11, 23, 3);
        // The height's divisions truncate, unlike the rounded horizontal positions: 199 / 2 gives
        // 99, not 100, and 199 / 200 gives pen 0.
        QTest::newRow("height below 200: pen 0")
            << 1000 << 199 << MakeLayout(225, 650, 99, 56, 6, 0);
        QTest::newRow("height below 30: text 0")
            << 1000 << 29 << MakeLayout(225, 650, 14, 56, 0, 0);
        // At one pixel the right centre, 0.65, rounds up to 1, which is already outside the client
        // area, while the remaining values are 0.
        QTest::newRow("one pixel") << 1 << 1 << MakeLayout(0, 1, 0, 0, 0, 0);
    }
    void layout() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(Layout, expected);
        QCOMPARE(ComputeLayout(width, height), expected);
    }

    // Each of these widths times 0.65 is an exact half in real arithmetic
    // (851.5, 877.5, ...) and just below it in extended: rounded down.
    void rightCentreBelowHalfAcrossTheRange_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rightCenterX");
        // The whole part of every product here is odd, so an exact half would round up to the even
        // number: 851.5 would give 852. Each expected value is the lower one, so a product rounded
        // to the exact half on the way fails every row.
        QTest::newRow("1310") << 1310 << 851;
        QTest::newRow("1350") << 1350 << 877;
        QTest::newRow("1390") << 1390 << 903;
        QTest::newRow("1430") << 1430 << 929;
        QTest::newRow("1470") << 1470 << 955;
        QTest::newRow("1510") << 1510 << 981;
        QTest::newRow("1550") << 1550 << 1007;
    }
    void rightCentreBelowHalfAcrossTheRange() {
        QFETCH(int, width);
        QFETCH(int, rightCenterX);
        QCOMPARE(ComputeLayout(width, 700).RightCenterX, rightCenterX);
    }

    void figures_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("offset");
        QTest::addColumn<Figure>("right");
        QTest::addColumn<Figure>("left");
        // Entry 0 is the central circle, and ring circle k stands at (2k + 1) * 30 degrees with Y
        // growing downwards, so circle 1 is straight below and circle 4 straight above. With base
        // 56 the ring distance is 2.7 * 56 = 151.2, which puts circle 1 at 350 + 151.2, rounded to
        // 501; the ring radius 1.3 * 56 = 72.8 becomes 73.
        const Figure right1000{{{650, 350, 56},
                                {650, 501, 73},
                                {519, 426, 73},
                                {519, 274, 73},
                                {650, 199, 73},
                                {781, 274, 73},
                                {781, 426, 73}}};
        // The left ring's distance is the central radius plus 0.4 of the base: 56 + 22.4 = 78.4,
        // so circle 1 lies at Y 428.
        QTest::newRow("worked example, offset 0") << 1000 << 700 << 0 << right1000
                                                  << Figure{{{225, 350, 56},
                                                             {225, 428, 11},
                                                             {157, 389, 11},
                                                             {157, 311, 11},
                                                             {225, 272, 11},
                                                             {293, 311, 11},
                                                             {293, 389, 11}}};
        // The offset changes the central radius to 51 and the distance to 51 + 22.4 = 73.4, giving
        // Y 423. The ring circles keep radius 11, since that comes from the base alone.
        QTest::newRow("worked example, offset -5") << 1000 << 700 << -5 << right1000
                                                   << Figure{{{225, 350, 51},
                                                              {225, 423, 11},
                                                              {161, 387, 11},
                                                              {161, 313, 11},
                                                              {225, 277, 11},
                                                              {289, 313, 11},
                                                              {289, 387, 11}}};
        // The computed sines of 210 and 330 degrees differ in their last
        // bits, so ring circles 3 and 5 land one pixel apart.
        QTest::newRow("sine decides an exact half") << 1600 << 870 << 5
                                                    << Figure{{{1040, 435, 90},
                                                               {1040, 678, 117},
                                                               {830, 556, 117},
                                                               {830, 314, 117},
                                                               {1040, 192, 117},
                                                               {1250, 313, 117},
                                                               {1250, 556, 117}}}
                                                    << Figure{{{360, 435, 95},
                                                               {360, 566, 18},
                                                               {247, 500, 18},
                                                               {247, 370, 18},
                                                               {360, 304, 18},
                                                               {473, 369, 18},
                                                               {473, 500, 18}}};
    }
    void figures() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, offset);
        QFETCH(Figure, right);
        QFETCH(Figure, left);
        // One layout serves both figures; the offset goes only to the left one, so the right
        // figure is the same for any offset.
        const Layout layout = ComputeLayout(width, height);
        QCOMPARE(RightFigure(layout), right);
        QCOMPARE(LeftFigure(layout, offset), left);
    }

    // cos 90 and cos 270 are not exactly zero; the remainder must vanish in
    // the rounding at any size, and a negative ring distance mirrors the ring.
    void ringSymmetry() {
        for (int width = 100; width <= 7680; width += 97) {
            const Layout layout = ComputeLayout(width, width * 9 / 16);
            // An offset of -3 times the base gives a central radius of -2 times the base and a
            // ring distance of -1.6 times it, so circle 1 moves above the centre and circle 4
            // below. The check on their Ys adds the signed distances, so it holds either way
            // round.
            for (int offset : {-3 * layout.BaseRadius, -layout.BaseRadius, 0, 40}) {
                const Figure left = LeftFigure(layout, offset);
                QCOMPARE(left[1].X, layout.LeftCenterX);
                QCOMPARE(left[4].X, layout.LeftCenterX);
                // Straight below and straight above, mirrored about the centre.
                QVERIFY(std::abs((left[1].Y - layout.CenterY) + (left[4].Y - layout.CenterY)) <= 1);
            }
            const Figure right = RightFigure(layout);
            QCOMPARE(right[1].X, layout.RightCenterX);
            QCOMPARE(right[4].X, layout.RightCenterX);
        }
    }

    void lowestOffsetKeepsOnePixel() {
        const Layout layout = ComputeLayout(1000, 700);
        // The central radius is the base plus the offset, so with base 56 the lowest offset is
        // -55.
        QCOMPARE(LeftFigure(layout, LowestRadiusOffset(layout))[0].R, 1);
    }
};

QTEST_APPLESS_MAIN(GeometryTest)
#include "geometry_test.moc"
