// The software extended type against the x87's long double: the same
// factors and ring directions bit for bit, and the same layout and circles
// at every client width and every client height.
#include "stimulus/GeometryOf.h"
#include "stimulus/SoftExtended.h"

#include "tests/support/EverySize.h"

#include <QTest>

using namespace stimulus;

namespace {

using Hardware = GeometryOf<long double>;
using Software = GeometryOf<SoftExtended>;

// Exact both ways: a 64-bit mantissa fits either type.
bool SameValue(long double hardware, const SoftExtended& software) {
    return SoftExtended(hardware) == software && static_cast<long double>(software) == hardware;
}

QString Describe(int width, int height, const char* what) {
    return QStringLiteral("%1x%2: %3").arg(width).arg(height).arg(QLatin1String(what));
}

// Where the two types disagree for one client size, or an empty string.
QString Difference(int width, int height) {
    const Layout layout = Hardware::ComputeLayout(width, height);
    if (Software::ComputeLayout(width, height) != layout)
        return Describe(width, height, "layout");
    if (Software::RightFigure(layout) != Hardware::RightFigure(layout))
        return Describe(width, height, "right figure");
    // The lowest offset a trial allows, none, and far beyond any screen.
    for (const std::int32_t offset : {LowestRadiusOffset(layout), 0, 1000000000}) {
        if (Software::LeftFigure(layout, offset) != Hardware::LeftFigure(layout, offset))
            return Describe(width, height, "left figure") +
                   QStringLiteral(" at offset %1").arg(offset);
    }
    return {};
}

} // namespace

class ExtendedTypesTest : public QObject {
    Q_OBJECT

  private slots:
    void sameFactors() {
        const Factors<long double>& hardware = FactorsOf<long double>();
        const Factors<SoftExtended>& software = FactorsOf<SoftExtended>();
        QVERIFY(SameValue(hardware.LeftCentre, software.LeftCentre));
        QVERIFY(SameValue(hardware.RightCentre, software.RightCentre));
        // The default description's factors, read from their text, are the
        // compiler's literals in either type.
        const FigureDescription& figure = DefaultFigure();
        const std::pair<const Factor*, long double> factors[] = {
            {&figure.ReferenceRingDistance, 2.7L}, {&figure.ReferenceRingRadius, 1.3L},
            {&figure.AdjustableRingGap, 0.4L},     {&figure.AdjustableRingRadius, 0.2L},
            {&figure.BaseRadiusFactor, 0.5L},
        };
        for (const auto& [factor, literal] : factors) {
            QCOMPARE(ValueOf<long double>(*factor), literal);
            QVERIFY2(SameValue(literal, ValueOf<SoftExtended>(*factor)), factor->Text.c_str());
        }
    }

    // Both tables come from the same exact bits: each type's conversion
    // must keep every bit, for every ring count.
    void sameDirections() {
        for (int n = 1; n <= kMostRingCircles; ++n) {
            const RingDirections<long double>& hardware = RingDirectionsOf<long double>(n);
            const RingDirections<SoftExtended>& software = RingDirectionsOf<SoftExtended>(n);
            for (int k = 1; k <= n; ++k) {
                const QByteArray which = QByteArray::number(n) + " " + QByteArray::number(k);
                QVERIFY2(SameValue(hardware.Cos[k], software.Cos[k]), which);
                QVERIFY2(SameValue(hardware.Sin[k], software.Sin[k]), which);
            }
        }
    }

    void sameFiguresAtEverySize() {
        const std::vector<QSize> sizes = EverySize();
        QStringList differences;
        for (const QSize& size : sizes) {
            if (QString difference = Difference(size.width(), size.height()); !difference.isEmpty())
                differences << difference;
        }
        qInfo("%zu client sizes compared, %lld differ", sizes.size(),
              static_cast<long long>(differences.size()));
        QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 10).join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(ExtendedTypesTest)
#include "extended_types_test.moc"
