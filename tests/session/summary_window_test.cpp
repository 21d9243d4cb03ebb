// The summary window at a session's end, offscreen: the summary as ptalvik
// prints it, the results window started on the record's folder (a stub in
// its place) with the folder as one argument whatever its name, and what
// the window says where there is no results window to start.
#include "lab/session/SummaryWindow.h"
#include "translations/Language.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSummary = QStringLiteral("Trials: 3 (practice trials not counted: 0)\n"
                                        "Rows recorded in /x/P01_A.csv: 3 of 3\n");

QPushButton* Button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
}

QString Said(QWidget& window) {
    return window.findChild<QLabel*>(QStringLiteral("resultsMessage"))->text();
}

} // namespace

class SummaryWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void opensTheResultsOnTheFolder() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Spaces, a quote, a semicolon and Japanese: for a shell, several
        // words and a second command.
        const QString folder = dir.filePath(QStringLiteral("結果 of 'class'; rm x"));
        QVERIFY(QDir().mkpath(folder));
        const QString stub = QStringLiteral(PTALVIK_RESULTS_STUB);
        const QString suffix = QFileInfo(stub).suffix();
        const QString results = dir.filePath(QStringLiteral("ptalvik-results") +
                                             (suffix.isEmpty() ? "" : "." + suffix));
        QVERIFY(QFile::copy(stub, results));
        const QString out = dir.filePath(QStringLiteral("arguments.txt"));
        qputenv("PTALVIK_STUB_OUT", out.toLocal8Bit());

        lab::SummaryWindow window(kSummary, folder, dir.path());
        window.show();
        QCOMPARE(window.findChild<QPlainTextEdit*>()->toPlainText(), kSummary);
        QVERIFY(Button(window, "resultsButton")->isEnabled());
        QVERIFY(Said(window).contains(QDir::toNativeSeparators(folder)));
        QTest::mouseClick(Button(window, "resultsButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 0, 10000);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()),
                 QStringLiteral("--language\n%1\n%2\n").arg(ChosenLanguage(), folder));
        QVERIFY(window.isVisible());
        QTest::keyClick(window.focusWidget(), Qt::Key_Return); // Close, however the focus moved
        QVERIFY(!window.isVisible());
    }

    void saysWhereThereIsNoResultsWindow() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        lab::SummaryWindow window(kSummary, dir.path(), dir.path());
        window.show();
        QCOMPARE(window.findChild<QPlainTextEdit*>()->toPlainText(), kSummary);
        QVERIFY(!Button(window, "resultsButton")->isEnabled());
        QVERIFY2(Said(window).contains(QStringLiteral("ptalvik-results) is not in")),
                 qPrintable(Said(window)));
        QVERIFY(Button(window, "closeButton")->isEnabled());
        QTest::mouseClick(Button(window, "closeButton"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(SummaryWindowTest)
#include "summary_window_test.moc"
