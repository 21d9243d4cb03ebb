// The results window on the offscreen platform: its table against
// ptalvik-report's JSON on the same files, rows appearing as they are
// written, what cannot be read listed with file, line and reason while the
// rest is shown, and its copy, files and full-screen plot.
#include "lab/results/ClassReader.h"
#include "lab/results/PlotView.h"
#include "lab/results/ProblemsModel.h"
#include "lab/results/ResultsModel.h"
#include "lab/results/ResultsWindow.h"
#include "report/ClassPlot.h"
#include "session/RecordColumns.h"

#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using results::ResultsModel;
using results::ResultsWindow;

namespace {

const QByteArray kHeader = QByteArray::fromStdString(record::HeaderLine()) + '\n';
const QByteArray kDesign = ",control,right,6,2.7,1.3,6,0.4,0.2,0.5";

QByteArray Row(const char* participant, int trial, int left, int practice = 0,
               const char* session = "") {
    return QStringLiteral("%1,%2,%3,%4,2026-12-15T21:00:00.000Z,1800,-6,%5,%6,144,0,0,0,1920,1080,"
                          "96,0.2646,xcb,7,1.0\n")
        .arg(QLatin1String(participant), QLatin1String(session))
        .arg(trial)
        .arg(practice)
        .arg((left - 144) / 2)
        .arg(left)
        .toUtf8();
}

void Write(const QString& path, const QByteArray& text, QIODevice::OpenMode mode = {}) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | mode), qPrintable(path));
    QCOMPARE(file.write(text), text.size());
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record files of `folder` in the order ptalvik-results reads them.
QStringList RecordFiles(const QString& folder) {
    QStringList names = QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    QStringList paths;
    for (const QString& name : names)
        paths << QDir(folder).filePath(name);
    return paths;
}

QByteArray Report(const QStringList& arguments) {
    QProcess report;
    report.start(QStringLiteral(PTALVIK_REPORT), arguments);
    if (!report.waitForFinished(20000) || report.exitCode() != 0)
        qWarning() << "ptalvik-report" << arguments << report.readAllStandardError();
    return report.readAllStandardOutput();
}

// The window's rows of one kind, each as key: figure.
std::vector<QVariantMap> RowsOf(const ResultsModel& model, const QString& kind) {
    std::vector<QVariantMap> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0), ResultsModel::kFigureRole).toString() != kind)
            continue;
        QVariantMap cells;
        for (int column = 1; column < model.columnCount(); ++column)
            cells[model.headerData(column, Qt::Horizontal, ResultsModel::kKeyRole).toString()] =
                model.data(model.index(row, column), ResultsModel::kFigureRole);
        rows.push_back(cells);
    }
    return rows;
}

// Every key of each JSON object has the window's figure in its row; a
// number is compared as the JSON prints it.
void CompareRows(const QJsonArray& expected, const std::vector<QVariantMap>& shown,
                 const char* what) {
    QCOMPARE(static_cast<qsizetype>(shown.size()), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QJsonObject object = expected[i].toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QVariant cell = shown[static_cast<std::size_t>(i)].value(it.key());
            const QString want = it->isNull()     ? QString()
                                 : it->isString() ? it->toString()
                                                  : QString::number(it->toDouble(), 'g', 12);
            const QString got = cell.isNull() || it->isString()
                                    ? cell.toString()
                                    : QString::number(cell.toString().toDouble(), 'g', 12);
            QVERIFY2(got == want && cell.isNull() == it->isNull(),
                     qPrintable(QStringLiteral("%1 %2, %3: window %4, report %5")
                                    .arg(QLatin1String(what))
                                    .arg(i)
                                    .arg(it.key(), cell.toString(), it->toVariant().toString())));
        }
    }
}

// The window's table cell for cell against ptalvik-report's CSV of
// `files`; the rows' kinds as the CSV names them.
QStringList CompareWithCsv(const ResultsModel& model, const QStringList& files) {
    const QStringList csv =
        QString::fromUtf8(Report(QStringList{"--format", "csv"} + files)).split('\n');
    QStringList kinds;
    [&] {
        QCOMPARE(model.rowCount(), csv.size() - 2); // less the header and the last line end
        const QStringList keys = csv.front().split(',');
        for (int column = 0; column < model.columnCount(); ++column)
            QCOMPARE(model.headerData(column, Qt::Horizontal, ResultsModel::kKeyRole).toString(),
                     keys[column]);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QStringList cells = csv[row + 1].split(',');
            for (int column = 0; column < model.columnCount(); ++column)
                QCOMPARE(model.data(model.index(row, column), ResultsModel::kFigureRole).toString(),
                         cells[column]);
            kinds << cells.front();
        }
    }();
    return kinds;
}

bool ShowsParticipant(const ResultsModel& model, const QString& participant) {
    for (const QVariantMap& row : RowsOf(model, QStringLiteral("participant")))
        if (row.value(QStringLiteral("participant")).toString() == participant)
            return true;
    return false;
}

// The problems panel's rows as "FILE:LINE: reason".
QStringList ProblemLines(const results::ProblemsModel& problems) {
    QStringList lines;
    for (int row = 0; row < problems.rowCount(); ++row)
        lines << QStringLiteral("%1:%2: %3")
                     .arg(problems.data(problems.index(row, 0)).toString(),
                          problems.data(problems.index(row, 1)).toString(),
                          problems.data(problems.index(row, 2)).toString());
    return lines;
}

} // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QString plain; // three participants, one in two sessions

    QString Folder(const QString& name) {
        QDir(scratch.path()).mkpath(name);
        return scratch.filePath(name);
    }

    // A window on `paths`, once it shows what it read.
    static std::unique_ptr<ResultsWindow> Opened(const QStringList& paths) {
        auto window = std::make_unique<ResultsWindow>();
        QSignalSpy shown(window.get(), &ResultsWindow::Shown);
        window->Open(paths);
        window->show();
        if (!shown.wait(5000))
            qWarning("the window showed nothing in 5 s");
        return window;
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The window here speaks its sources, English: so does the report
        // it is compared with.
        qputenv("PTALVIK_LANGUAGE", "en");
        QVERIFY(scratch.isValid());
        plain = Folder(QStringLiteral("plain"));
        Write(plain + "/P01.csv", kHeader + Row("P01", 1, 150, 1) + Row("P01", 2, 130) +
                                      Row("P01", 3, 134) + Row("P01", 4, 128));
        Write(plain + "/P02.csv", kHeader + Row("P02", 1, 140, 0, "A") +
                                      Row("P02", 2, 138, 0, "A") + Row("P02", 1, 136, 0, "B") +
                                      Row("P02", 2, 142, 0, "B"));
        Write(plain + "/P03.csv", kHeader + Row("P03", 1, 120) + Row("P03", 2, 126));
    }

    void tableEqualsReport_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("without conditions") << plain;
        QTest::newRow("with conditions")
            << QStringLiteral(PTALVIK_SOURCE_DIR "/tests/report/fixtures/designed");
    }

    void tableEqualsReport() {
        QFETCH(QString, folder);
        const auto window = Opened({folder});
        const QJsonObject json =
            QJsonDocument::fromJson(Report(QStringList{"--format", "json"} + RecordFiles(folder)))
                .object();
        QVERIFY(!json.isEmpty());
        const ResultsModel& model = window->Table();
        CompareRows(json["participants"].toArray(), RowsOf(model, "participant"), "participant");
        if (json.contains("pooled")) {
            CompareRows(QJsonArray{json["pooled"]}, RowsOf(model, "pooled"), "pooled");
            QCOMPARE(model.rowCount(), json["participants"].toArray().size() + 1);
        } else {
            CompareRows(json["conditions"].toArray(), RowsOf(model, "pooled"), "condition");
            CompareRows(QJsonArray{json["anova"]}, RowsOf(model, "anova"), "anova");
            CompareRows(json["paired_t_tests"].toArray(), RowsOf(model, "paired_t"), "paired t");
        }
        QCOMPARE(window->Problems().rowCount(), 0);
    }

    // Forced-choice answers beside an adjustment record of the same
    // participant: the report's CSV, row for row (the fits, the pooled row,
    // the two methods compared), and its plot of the fits.
    void forcedChoiceAsTheReport() {
        const QString folder = Folder(QStringLiteral("choice"));
        QVERIFY(QFile::copy(PTALVIK_SOURCE_DIR "/tests/report/fixtures/choice/P01-constant.csv",
                            folder + "/P01-constant.csv"));
        Write(folder + "/P01-adjustment.csv",
              kHeader + Row("P01", 1, 104, 0, "A") + Row("P01", 2, 110, 0, "A"));
        const auto window = Opened({folder});
        const QStringList files = RecordFiles(folder);
        const QStringList kinds = CompareWithCsv(window->Table(), files);
        QVERIFY2(kinds.contains("choice") && kinds.contains("methods"),
                 qPrintable(kinds.join(' ')));
        if (QTest::currentTestFailed())
            return;

        QTRY_VERIFY_WITH_TIMEOUT(window->Plot().ShowsPicture(), 10000);
        const QString out = Folder(QStringLiteral("choice-out"));
        QCOMPARE(window->SavePlot(out + "/plot.png"), QString());
        Report(QStringList{"--plot", out + "/report-plot.png"} + files);
        const QImage saved(out + "/plot.png");
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 QImage(out + "/report-plot.png").convertToFormat(QImage::Format_RGB32));
        QCOMPARE(window->Plot().Picture().pixmap().size(), saved.size());

        // A second participant's answers written while the window watches:
        // the first's fit is not bootstrapped again, and the figures are
        // still the report's.
        QByteArray second = Contents(folder + "/P01-constant.csv");
        second.replace("\nP01,", "\nP02,");
        second.chop(1);
        second.truncate(second.lastIndexOf('\n') + 1); // one answer fewer: a fit of its own
        QSignalSpy shown(window.get(), &ResultsWindow::Shown);
        QElapsedTimer written;
        written.start();
        Write(folder + "/P02-constant.csv", second);
        QVERIFY(shown.wait(3000));
        qInfo("a second participant's answers shown after %lld ms", written.elapsed());
        CompareWithCsv(window->Table(), RecordFiles(folder));
    }

    // The reading thread computes as the program's first thread does, so
    // that its fits equal ptalvik-report's on every system (Windows starts
    // a thread rounding long doubles to 53 bits).
    void readerThreadComputesAlike() {
        const QStringList files = {PTALVIK_SOURCE_DIR
                                   "/tests/report/fixtures/choice/P01-constant.csv"};
        results::ClassFolder here;
        here.SetSources({}, files);
        here.Refresh();
        results::ClassReader reader;
        QSignalSpy updated(&reader, &results::ClassReader::Updated);
        reader.Watch({}, files);
        QVERIFY(updated.wait(10000));
        const auto there = updated.front().front().value<results::ResultsPointer>();
        QCOMPARE(QString::fromStdString(report::CsvOf(there->Table)),
                 QString::fromStdString(report::CsvOf(here.Results()->Table)));
    }

    // A row is written the way the recorder writes it: the folder is
    // watched, and a half-written line is never a trial.
    void rowWrittenAppears() {
        const QString folder = Folder(QStringLiteral("live"));
        const QString file = folder + "/P01.csv";
        Write(file, kHeader + Row("P01", 1, 130));
        const auto window = Opened({folder});
        QVERIFY(ShowsParticipant(window->Table(), "P01"));

        const QByteArray row = Row("P02", 1, 124);
        Write(folder + "/P02.csv", kHeader + row.left(30)); // cut mid-line
        QTRY_VERIFY_WITH_TIMEOUT(window->Problems().rowCount() == 1, 3000);
        QVERIFY2(ProblemLines(window->Problems()).front().startsWith("P02.csv:2: "),
                 qPrintable(ProblemLines(window->Problems()).front()));
        QVERIFY(!ShowsParticipant(window->Table(), "P02"));

        QElapsedTimer written;
        written.start();
        Write(folder + "/P02.csv", row.mid(30), QIODevice::Append);
        QTRY_VERIFY_WITH_TIMEOUT(ShowsParticipant(window->Table(), "P02"), 3000);
        qInfo("a row written appeared after %lld ms", written.elapsed());
        QCOMPARE(window->Problems().rowCount(), 0);

        // An appended row of a file already shown, and a file that goes.
        Write(file, Row("P01", 2, 140), QIODevice::Append);
        QTRY_COMPARE_WITH_TIMEOUT(
            RowsOf(window->Table(), "participant").front().value("trials").toString(),
            QStringLiteral("2"), 3000);
        QVERIFY(QFile::remove(folder + "/P02.csv"));
        QTRY_VERIFY_WITH_TIMEOUT(!ShowsParticipant(window->Table(), "P02"), 3000);
    }

    void problemsListed_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("problem"); // "LINE: reason" as it starts

        QTest::newRow("half a line") << kHeader + Row("X", 1, 130) + Row("X", 2, 131).left(40)
                                     << "3: skipped: the last line has no line end";
        QTest::newRow("a row cut short")
            << kHeader + Row("X", 1, 130).left(40) + "\n" + Row("X", 2, 131)
            << "2: skipped: a row cut short (8 of 20 columns)";
        QTest::newRow("not a record")
            << QByteArray("name,score\nAnna,3\n") << "1: not a PTalvik record";
        QTest::newRow("a bad cell")
            << kHeader + Row("X", 1, 130) + Row("X", 2, 131).replace(",131,", ",abc,")
            << "3: column 9 (left_diameter_px): 'abc'";
        QTest::newRow("too many cells")
            << kHeader + Row("X", 1, 130) + Row("X", 2, 131).replace("\n", ",extra\n")
            << "3: 21 columns, where a record has 20";
        QTest::newRow("conditions among records without")
            << QByteArray::fromStdString(record::HeaderLine()) +
                   ",condition,reference_side,"
                   "reference_ring_count,reference_ring_distance,reference_ring_radius,"
                   "adjustable_ring_count,adjustable_ring_gap,adjustable_ring_radius,"
                   "base_radius_factor\n" +
                   Row("X", 1, 130).replace("\n", kDesign + "\n")
            << ": a record with conditions among records without them";
        QTest::newRow("empty") << QByteArray() << ": empty file, not a PTalvik record";
    }

    // Beside a good file, the one at fault: its problem listed, and every
    // row that can be read shown.
    void problemsListed() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        const QString folder = Folder(QTest::currentDataTag());
        Write(folder + "/A.csv", kHeader + Row("A", 1, 130));
        Write(folder + "/X.csv", contents);
        const auto window = Opened({folder});
        const QStringList problems = ProblemLines(window->Problems());
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.front().startsWith("X.csv:" + problem), qPrintable(problems.front()));
        QVERIFY(ShowsParticipant(window->Table(), "A"));
        const bool goodRowsOfX = contents.contains("X,,1,0,") || contents.contains("X,,2,0");
        QCOMPARE(ShowsParticipant(window->Table(), "X"),
                 goodRowsOfX && !problem.contains("conditions"));
    }

    // Tab-separated, the titles first: a spreadsheet takes it cell by cell.
    void copyIsTabSeparated() {
        const auto window = Opened({plain});
        window->CopyTable();
        const QStringList lines =
            QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        const ResultsModel& model = window->Table();
        QCOMPARE(lines.size(), model.rowCount() + 1);
        QStringList titles;
        for (int column = 0; column < model.columnCount(); ++column)
            titles << model.headerData(column, Qt::Horizontal).toString();
        QCOMPARE(lines.front().split('\t'), titles);
        const QStringList p02 = lines[2].split('\t');
        QCOMPARE(p02.size(), model.columnCount());
        QCOMPARE(p02[1], QStringLiteral("P02"));
        QCOMPARE(p02[2], QStringLiteral("A"));
        // An SD of two trials, as the report prints it; none of one trial is
        // an empty cell, not the display's dash.
        const int sd = static_cast<int>(titles.indexOf("SD left (px)"));
        QCOMPARE(p02[sd], QStringLiteral("1.41"));
    }

    // The files are the report's: its CSV, its merged file, its plot.
    void savesTheReportsFiles() {
        const auto window = Opened({plain});
        const QStringList inputs = RecordFiles(plain);
        const QString out = Folder(QStringLiteral("out"));
        QCOMPARE(window->SaveTable(out + "/table.csv"), QString());
        QCOMPARE(Contents(out + "/table.csv"), Report(QStringList{"--format", "csv"} + inputs));

        QCOMPARE(window->SaveMerged(out + "/class.csv"), QString());
        Report(QStringList{"--merged", out + "/report-class.csv"} + inputs);
        QCOMPARE(Contents(out + "/class.csv"), Contents(out + "/report-class.csv"));

        QCOMPARE(window->SavePlot(out + "/plot.png"), QString());
        Report(QStringList{"--plot", out + "/report-plot.png"} + inputs);
        const QImage saved(out + "/plot.png"), reported(out + "/report-plot.png");
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), reported.size());
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 reported.convertToFormat(QImage::Format_RGB32));

        QCOMPARE(window->SavePlot(out + "/plot.pdf"), QString());
        QVERIFY(Contents(out + "/plot.pdf").startsWith("%PDF-"));
        const std::vector<report::PlotFormat> built = report::PlotFormats();
        if (std::find(built.begin(), built.end(), report::PlotFormat::Svg) != built.end()) {
            QCOMPARE(window->SavePlot(out + "/plot.svg"), QString());
            QVERIFY(Contents(out + "/plot.svg").contains("<svg"));
        } else {
            QVERIFY(!window->SavePlot(out + "/plot.svg").isEmpty());
        }
        QVERIFY(!window->SavePlot(out + "/plot.gif").isEmpty());
        QVERIFY(!QFile::exists(out + "/plot.gif"));
        // A folder that is not there: said, and nothing written.
        QVERIFY(!window->SaveTable(out + "/none/table.csv").isEmpty());
    }

    void fullScreenPlotLeavesOnEscape() {
        const auto window = Opened({plain});
        window->ShowPlotFullScreen();
        QPointer<results::PlotScreen> screen = window->FullScreenPlot();
        QVERIFY(screen);
        QTRY_VERIFY(screen->isFullScreen());
        QVERIFY(!screen->Chart().chart()->series().isEmpty());
        // Where the keyboard is: in the chart view within.
        QTest::keyClick(screen->focusProxy(), Qt::Key_Escape);
        QTRY_VERIFY(!screen);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("printed"); // how its output starts
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: ptalvik-results [FOLDER";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << "ptalvik-results " PTALVIK_VERSION "\n";
        QTest::newRow("unknown option")
            << QStringList{"--plot", plain} << 2 << "ptalvik-results: Unknown option 'plot'.";
        QTest::newRow("unknown language")
            << QStringList{"--language", "xx", plain} << 2 << "ptalvik-results: --language must";
        QTest::newRow("twice") << QStringList{"--help", "-h"} << 2
                               << "ptalvik-results: --help given more than once";
    }

    // As the other programs answer: on standard output, or a refusal on
    // standard error with exit status 2, before any window.
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, printed);
        QProcess program;
        program.start(QStringLiteral(PTALVIK_RESULTS), QStringList{"--language", "en"} + arguments);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), status);
        const QString output = QString::fromUtf8(status == 0 ? program.readAllStandardOutput()
                                                             : program.readAllStandardError());
        QVERIFY2(output.startsWith(printed), qPrintable(output));
    }

    // Tab goes from the table to the plot to the problems, each with the
    // name a screen reader says; the menus open by their access keys.
    void keyboardAndNames() {
        const auto window = Opened({plain});
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* table = window->findChild<QTableView*>("table");
        auto* problems = window->findChild<QTableView*>("problems");
        QVERIFY(table && problems);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->Plot().focusProxy());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), problems);
        QCOMPARE(table->accessibleName(), QStringLiteral("Results"));
        QCOMPARE(problems->accessibleName(), QStringLiteral("Problems"));
        QCOMPARE(window->Plot().focusProxy()->accessibleName(), QStringLiteral("Plot"));
        QStringList menus;
        for (const QAction* menu : window->menuBar()->actions())
            menus << menu->text();
        QVERIFY2(menus.mid(0, 3) == QStringList({"&File", "&Edit", "&View"}),
                 qPrintable(menus.join(' ')));
    }

    // Files dropped on the window are added to what it shows (the drop
    // itself, which Qt delivers only within a drag, is left out).
    void droppedFilesAdded() {
        const auto window = Opened({plain + "/P01.csv"});
        QVERIFY(!ShowsParticipant(window->Table(), "P03"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(plain + "/P03.csv")});
        QVERIFY(window->AddDropped(data));
        QTRY_VERIFY_WITH_TIMEOUT(ShowsParticipant(window->Table(), "P03"), 3000);
        QVERIFY(ShowsParticipant(window->Table(), "P01"));
    }

    void opensTheFolderChosenLast() {
        Opened({plain});
        ResultsWindow window;
        QSignalSpy shown(&window, &ResultsWindow::Shown);
        window.OpenLast();
        QVERIFY(shown.wait(5000));
        QVERIFY(ShowsParticipant(window.Table(), "P03"));
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
