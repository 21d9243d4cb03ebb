// The default figure description draws the figures PTalvik drew before the
// figure could be described: at the 24,000 client sizes of the extended
// types' comparison, every layout and every circle (the right figure, and
// the left one at the lowest offset, at none and far beyond any screen)
// hash to what the fixed figures gave. The digest was taken from the
// program as it stood before; it must come out the same on every processor.
#include "stimulus/GeometryOf.h"
#include "stimulus/SoftExtended.h"
#include "tests/support/EverySize.h"

#include <QCryptographicHash>
#include <QTest>

using namespace stimulus;

namespace {

const QByteArray kFixedFiguresDigest =
    "0f05d2743d617415194f7c2ee2bb32194b7994ce7a8f1312063402d775d76f85";

void Add(QCryptographicHash& hash, std::int32_t value) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(bytes), 4));
}

void Add(QCryptographicHash& hash, const Figure& figure) {
    for (const Circle& circle : figure) {
        Add(hash, circle.X);
        Add(hash, circle.Y);
        Add(hash, circle.R);
    }
}

template <class X> QByteArray DigestOfEverySize() {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QSize& size : EverySize()) {
        const Layout layout = GeometryOf<X>::ComputeLayout(size.width(), size.height());
        for (const std::int32_t value : {layout.LeftCenterX, layout.RightCenterX, layout.CenterY,
                                         layout.BaseRadius, layout.TextHeight, layout.PenWidth})
            Add(hash, value);
        Add(hash, GeometryOf<X>::RightFigure(layout));
        for (const std::int32_t offset : {LowestRadiusOffset(layout), 0, 1000000000})
            Add(hash, GeometryOf<X>::LeftFigure(layout, offset));
    }
    return hash.result().toHex();
}

} // namespace

class DefaultFigureTest : public QObject {
    Q_OBJECT

  private slots:
    void extendedTypeOfThisProcessor() {
        QCOMPARE(DigestOfEverySize<Extended>(), kFixedFiguresDigest);
    }

    // On x86 the software type too, which other processors use.
    void softwareExtendedType() {
        QCOMPARE(DigestOfEverySize<SoftExtended>(), kFixedFiguresDigest);
    }
};

QTEST_APPLESS_MAIN(DefaultFigureTest)
#include "default_figure_test.moc"
