// The font preload's thread ends however start-up goes: asked to list the
// families once the toolkit is up, or never asked because start-up stopped
// first, early or late in the reading. A fault here hangs start-up or its
// end (the test's time limit catches it).
#include "startup/FontPreload.h"

#include <QFontDatabase>
#include <QTest>

#include <chrono>
#include <thread>

class FontPreloadTest : public QObject {
    Q_OBJECT

  private slots:
    void ends_data() {
        QTest::addColumn<bool>("list");
        QTest::addColumn<int>("delayMs"); // before asking, the reading perhaps done
        QTest::newRow("stopped at once") << false << 0;
        QTest::newRow("stopped after the reading") << false << 200;
        QTest::newRow("listed at once") << true << 0;
        QTest::newRow("listed after the reading") << true << 200;
    }
    void ends() {
        QFETCH(bool, list);
        QFETCH(int, delayMs);
        FontPreload fonts;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        if (list)
            fonts.ListFamilies();
        fonts.Wait();
        fonts.Wait(); // a second time, as the destructor does too
        if (list)
            QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

QTEST_MAIN(FontPreloadTest)
#include "font_preload_test.moc"
