// What the X server still owes the canvas window: an exposure counts only
// where no put processed after it covered it.
#include "x11/OwedRegion.h"

#include <QTest>

#include <limits>

namespace {

constexpr std::uint32_t kLast = std::numeric_limits<std::uint32_t>::max();
const QRect kScreen(0, 0, 100, 100);
const QRect kLeft(0, 0, 50, 100);

} // namespace

class OwedRegionTest : public QObject {
    Q_OBJECT

  private slots:
    // One put, one exposure: the exposure's sequence number is that of the
    // last request the server had processed when it made the exposure.
    void oneExposureAgainstOnePut_data() {
        QTest::addColumn<std::uint32_t>("put");
        QTest::addColumn<QRect>("putArea");
        QTest::addColumn<std::uint32_t>("exposed");
        QTest::addColumn<QRegion>("owed");
        QTest::newRow("shown, then put whole") << 11u << kScreen << 10u << QRegion();
        QTest::newRow("put before the exposure") << 11u << kScreen << 11u << QRegion(kScreen);
        QTest::newRow("put long before") << 11u << kScreen << 400u << QRegion(kScreen);
        QTest::newRow("put half of it after")
            << 11u << kLeft << 10u << QRegion(QRect(50, 0, 50, 100));
        QTest::newRow("put after, the numbers wrapping") << 3u << kScreen << kLast << QRegion();
        QTest::newRow("put before, the numbers wrapping")
            << kLast << kScreen << 3u << QRegion(kScreen);
    }
    void oneExposureAgainstOnePut() {
        QFETCH(std::uint32_t, put);
        QFETCH(QRect, putArea);
        QFETCH(std::uint32_t, exposed);
        QFETCH(QRegion, owed);
        OwedRegion ledger;
        ledger.Put(put, putArea);
        ledger.Exposed(exposed, kScreen);
        QCOMPARE(ledger.Take(kScreen), owed);
    }

    // What is owed is given once, as far as it is asked for, or by any put
    // over it.
    void owedUntilGiven() {
        OwedRegion ledger;
        ledger.Exposed(5, kScreen);
        QCOMPARE(ledger.Take(kLeft), QRegion(kLeft));
        QCOMPARE(ledger.Take(kLeft), QRegion());
        ledger.Put(6, QRect(50, 0, 25, 100));
        QCOMPARE(ledger.Take(kScreen), QRegion(QRect(75, 0, 25, 100)));
    }

    // Only the last few puts are kept: one that scrolled out no longer
    // covers an exposure, which is then owed (put again, never lost).
    void aPutNoLongerKeptCoversNothing() {
        OwedRegion ledger;
        ledger.Put(100, kScreen);
        for (std::uint32_t k = 1; k <= 8; ++k)
            ledger.Put(100 + k, QRect(0, 0, 1, 1));
        ledger.Exposed(99, kLeft);
        QCOMPARE(ledger.Take(kScreen), QRegion(kLeft) - QRect(0, 0, 1, 1));
    }
};

QTEST_APPLESS_MAIN(OwedRegionTest)
#include "owed_region_test.moc"
