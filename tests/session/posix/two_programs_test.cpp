// Two processes appending to one record file through the POSIX calls
// (O_APPEND, flock): every row whole and there once; likewise two keeping
// the rows their records refused in one kept file. Windows' own calls have
// the same check with two programs under wine (record_calls_test.sh).
#include "session/RecordColumns.h"
#include "session/RecordFile.h"
#include "session/RefusedRows.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace session;

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

} // namespace

class TwoProgramsTest : public QObject {
    Q_OBJECT

  private slots:
    void twoProgramsAppendingLeaveWholeRows();
    void twoProgramsKeepingRefusedRowsLeaveWholeRows();
};

// Two processes, each appending its own rows as fast as it can to one file
// that neither finds there: one header, every row whole and there once.
void TwoProgramsTest::twoProgramsAppendingLeaveWholeRows() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("shared.csv");
    const int rows = 400;
    const std::string padding(300, 'x'); // rows longer than a pipe's atomic write
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = fork();
        QVERIFY(children[child] >= 0);
        if (children[child] == 0) {
            auto opened = RecordFile::Open(path.toStdString());
            bool ok = std::holds_alternative<RecordFile>(opened);
            for (int i = 0; ok && i < rows; ++i) {
                std::string row = "P";
                row += std::to_string(child);
                row += ',';
                row += std::to_string(i);
                row += ',';
                row += padding;
                row += '\n';
                ok = std::get<RecordFile>(opened).Append(row).empty();
            }
            _exit(ok ? 0 : 1);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QList<QByteArray> lines = Contents(path).split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // the file ends in a line end
    QCOMPARE(lines.takeFirst() + '\n', QByteArray::fromStdString(record::HeaderLine() + "\n"));
    QCOMPARE(lines.size(), 2 * rows);
    QSet<QByteArray> seen;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> cells = line.split(',');
        QVERIFY2(cells.size() == 3 && (cells[0] == "P0" || cells[0] == "P1") &&
                     cells[2] == QByteArray::fromStdString(padding),
                 line.left(60).constData());
        seen.insert(cells[0] + ',' + cells[1]);
    }
    QCOMPARE(seen.size(), 2 * rows);
}

// Two sessions of one record name, in two folders, whose records refuse
// every row at once: the data folder they share is made by whichever comes
// first, and the kept file takes one header and every row whole, once.
void TwoProgramsTest::twoProgramsKeepingRefusedRowsLeaveWholeRows() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string data = dir.filePath("data/PTalvik").toStdString();
    const int rows = 150;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = fork();
        QVERIFY(children[child] >= 0);
        if (children[child] == 0) {
            std::freopen("/dev/null", "w", stderr); // each row is printed there too
            const std::string record = dir.filePath("class" + QString::number(child)).toStdString();
            RefusedRows refused(data, record + "/trials.csv", record::HeaderLine());
            bool ok = true;
            for (int i = 0; ok && i < rows; ++i) {
                std::string row = "P"; // appended in turn: GCC 12 warns wrongly of a sum
                row += std::to_string(child);
                row += ',';
                row += std::to_string(i);
                row += ',';
                row += std::string(300, 'x');
                row += '\n';
                ok = refused.Refused(i + 1, "full", row).Details.empty();
            }
            _exit(ok && refused.Kept() == rows ? 0 : 1);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QList<QByteArray> lines =
        Contents(dir.filePath("data/PTalvik/unrecorded/trials.csv")).split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.takeFirst(), QByteArray::fromStdString(record::HeaderLine()));
    QCOMPARE(lines.size(), 2 * rows);
    QCOMPARE(QSet<QByteArray>(lines.begin(), lines.end()).size(), 2 * rows);
    for (const QByteArray& line : lines)
        QVERIFY2(line.endsWith(QByteArray(300, 'x')) && line.count(',') == 2,
                 line.left(60).constData());
}

QTEST_GUILESS_MAIN(TwoProgramsTest)
#include "two_programs_test.moc"
