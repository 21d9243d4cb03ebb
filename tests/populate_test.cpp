// Fresh shared memory's pages made at once, whatever its size, on the
// caller's thread and the helpers it keeps.
#include "x11/Populate.h"

#include <QTest>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

// Maps fresh shared memory, asks mincore which pages are resident before and after
// PopulateWritable, and expects none, then all. Each data row gives one size, and the test runs it
// twice in the same process, so the second round meets whatever helpers the first left behind.
class PopulateTest : public QObject {
    Q_OBJECT

  private slots:
    // Every page is there afterwards, across the slices' edges, and twice
    // over with the same helpers.
    void everyPageIsMade_data() {
        QTest::addColumn<qsizetype>("bytes");
        QTest::newRow("one page") << qsizetype(4096);
        QTest::newRow("under a slice") << qsizetype(700 * 1024);
        QTest::newRow("two slices and a page") << qsizetype(2 * 1024 * 1024 + 4096);
        QTest::newRow("1280 x 720") << qsizetype(1280 * 720 * 4);
        QTest::newRow("an odd size, four slices") << qsizetype(33 * 1024 * 1024 + 12288);
    }
    void everyPageIsMade() {
        QFETCH(qsizetype, bytes);
        const auto size = std::size_t(bytes);
        const long page = sysconf(_SC_PAGESIZE);
        for (int round = 0; round < 2; ++round) {
            const int fd = memfd_create("populate-test", MFD_CLOEXEC);
            QVERIFY(fd >= 0);
            QCOMPARE(ftruncate(fd, off_t(size)), 0);
            void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            // The mapping keeps the memory alive without the descriptor, so closing here leaves
            // nothing to clean up if a later check fails early.
            close(fd);
            QVERIFY(memory != MAP_FAILED);
            // mincore writes one byte per page, a partial last page included, hence the rounding
            // up: 2 MiB + 4096 bytes gives 513 entries with 4096-byte pages.
            std::vector<unsigned char> resident((size + std::size_t(page) - 1) / std::size_t(page));
            QCOMPARE(mincore(memory, size, resident.data()), 0);
            // Without this, pages already present would let the final check pass with nothing
            // populated.
            QCOMPARE(std::count(resident.begin(), resident.end(), 0), qsizetype(resident.size()));
            PopulateWritable(memory, size);
            QCOMPARE(mincore(memory, size, resident.data()), 0);
            // Only the lowest bit of each byte tells residency; mincore leaves the others
            // undefined.
            for (std::size_t k = 0; k < resident.size(); ++k)
                QVERIFY2(resident[k] & 1, qPrintable(QStringLiteral("page %1").arg(k)));
            munmap(memory, size);
        }
    }
};

QTEST_APPLESS_MAIN(PopulateTest)
#include "populate_test.moc"
