// A recorded session without a window: the record file as it is created,
// appended to, found cut short, removed; where the rows it refuses are kept;
// the row's columns and quoting; the command line's accepted forms; the
// balanced random starts.
#include "session/RecordColumns.h"
#include "session/RecordFile.h"
#include "session/RefusedRows.h"
#include "session/SessionOptions.h"
#include "session/StartSequence.h"
#include "session/TrialRecord.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

using namespace session;

namespace {

// Built from record::HeaderLine() rather than spelled out, so the tests that use it check where
// the header goes and how often, not its wording.
const std::string kHeader = record::HeaderLine() + "\n";

// A file that cannot be opened yields the text "(no file)", so a comparison fails with that in its
// message and a missing file is never taken for an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// WriteOnly truncates the file in place, which aFileRewrittenInPlaceIsAnError depends on. The file
// is closed on return, so the caller sees the bytes on disk. QVERIFY leaves just this helper: the
// test is marked failed, but its caller runs on.
void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Open gives either a RecordFile or an error text. QVERIFY returns without a value, which a
// function returning a RecordFile cannot do, so a refusal ends the whole run through qFatal.
RecordFile OpenOrFail(const QString& path) {
    auto opened = RecordFile::Open(path.toStdString());
    if (auto* error = std::get_if<std::string>(&opened))
        qFatal("%s", error->c_str());
    return std::move(std::get<RecordFile>(opened));
}

// Values differ from column to column, except that Practice and PressesRefused both print as 1, so
// most swapped columns show up in rowColumnsAndQuoting. Its expected cells repeat these values and
// must change with them.
TrialRecord SampleTrial() {
    TrialRecord trial;
    trial.Participant = "P-07";
    trial.Session = "s.2";
    trial.Trial = 12;
    trial.Practice = true;
    trial.StartedAt =
        std::chrono::system_clock::time_point(std::chrono::milliseconds(1797370280123));
    trial.ResponseMs = 4321;
    trial.StartOffset = -9;
    trial.FinalOffset = 3;
    trial.LeftDiameter = 122;
    trial.RightDiameter = 116;
    trial.PressesSmaller = 4;
    trial.PressesLarger = 16;
    trial.PressesRefused = 1;
    trial.ClientWidth = 1024;
    trial.ClientHeight = 768;
    trial.ScreenDpi = 144;
    trial.MmPerPixel = 0.26458333;
    trial.Platform = "xcb";
    // The largest 32-bit unsigned value: printed through a signed int it would come out as -1.
    trial.Seed = 4294967295u;
    trial.Version = "1.0";
    return trial;
}

} // namespace

// Qt Test runs the private slots on one object, so dir_ and the files in it are shared by all the
// tests. That is why they use different file names; a test that reuses one must write the contents
// it needs first.
class SessionTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(dir_.isValid()); }
    void aNewOrEmptyFileGetsTheHeaderOnce();
    // Qt Test pairs this with the slot of the same name less "_data" and runs that slot once for
    // each row added here.
    void aLineCutShortIsEndedBeforeTheNextRow_data();
    void aLineCutShortIsEndedBeforeTheNextRow();
    void aRemovedOrReplacedFileIsAnError();
    void aFileRewrittenInPlaceIsAnError();
    void refusedRowsAreKeptUnderTheirRecordsName();
    void rowColumnsAndQuoting();
    void acceptedCommandLines();
    void startsAlternateInShuffledPairs();

  private:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

void SessionTest::aNewOrEmptyFileGetsTheHeaderOnce() {
    const QString fresh = Path("fresh.csv"), empty = Path("empty.csv");
    Write(empty, "");
    // The first path does not exist yet, the second is a file of zero bytes; both must end up the
    // same.
    for (const QString& path : {fresh, empty}) {
        {
            RecordFile file = OpenOrFail(path);
            QCOMPARE(Contents(path), QByteArray::fromStdString(kHeader));
            QCOMPARE(file.Append("a,row\n"), std::string());
        }
        // The inner block has closed the first RecordFile by now, so this open finds a header and
        // one row, and must not add a second header.
        RecordFile again = OpenOrFail(path); // a second run on the same file
        QCOMPARE(again.Append("b,row\n"), std::string());
        QCOMPARE(Contents(path), QByteArray::fromStdString(kHeader + "a,row\nb,row\n"));
    }
}

void SessionTest::aLineCutShortIsEndedBeforeTheNextRow_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray header = QByteArray::fromStdString(kHeader);
    // The row cut at "2026-" stays in the file as it is; it just gets its missing newline, so that
    // the new row starts on a line of its own.
    QTest::newRow("row cut short") << header + "P01,,1,0,x\nP01,,2,0,2026-"
                                   << header + "P01,,1,0,x\nP01,,2,0,2026-\nnew,row\n";
    // chopped(1) takes off just the newline, so the header's text is whole but its line is not
    // ended.
    QTest::newRow("header cut short") << header.chopped(1) << header + "new,row\n";
    QTest::newRow("whole rows") << header + "P01,,1\n" << header + "P01,,1\nnew,row\n";
}

void SessionTest::aLineCutShortIsEndedBeforeTheNextRow() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = Path("cut.csv");
    Write(path, before);
    RecordFile file = OpenOrFail(path);
    QCOMPARE(Contents(path), before); // opening changes nothing
    QCOMPARE(file.Append("new,row\n"), std::string());
    QCOMPARE(Contents(path), after);
}

void SessionTest::aRemovedOrReplacedFileIsAnError() {
    const QString path = Path("gone.csv");
    RecordFile file = OpenOrFail(path);
    QCOMPARE(file.Append("first\n"), std::string());
    QVERIFY(QFile::remove(path));
    QVERIFY(!file.Append("second\n").empty());
    QVERIFY(!QFile::exists(path)); // not written to a file of its own making
    // A new file under the old name, with the right header. Neither the name nor the header tells
    // it from the one opened, yet the row must be refused and the file left alone.
    Write(path, QByteArray::fromStdString(kHeader));
    const std::string why = file.Append("third\n");
    QVERIFY2(why.find("removed or replaced") != std::string::npos, why.c_str());
    QCOMPARE(Contents(path), QByteArray::fromStdString(kHeader));
}

// The rows a record refused go to a file named after it, beside no file of
// other columns; where none can be made, the box gets the row to copy.
void SessionTest::refusedRowsAreKeptUnderTheirRecordsName() {
    // Named in the system's own form, as the box shows them.
    const QString kept = QDir::toNativeSeparators(Path("data/unrecorded/"));
    QVERIFY(QDir().mkpath(kept));
    // The plain name is taken by a file with other columns, so the rows must go to class-2.csv.
    Write(kept + "class.csv", "other,columns\n");
    RefusedRows refused(Path("data").toStdString(), "/elsewhere/class.csv", "a,b");
    QCOMPARE(refused.SummaryLines(), std::string());
    // Both rows must land in the same class-2.csv, under one header; the quoted comma in the
    // second shows that rows are kept byte for byte.
    for (const char* row : {"1,2\n", "3,\"x,y\"\n"}) {
        const RefusedRows::Told told = refused.Refused(1, "the disk is full", row);
        QCOMPARE(told.Details, std::string());
        QVERIFY2(told.Error.find("kept in " + (kept + "class-2.csv").toStdString()) !=
                     std::string::npos,
                 told.Error.c_str());
    }
    QCOMPARE(Contents(kept + "class-2.csv"), QByteArray("a,b\n1,2\n3,\"x,y\"\n"));
    QCOMPARE(Contents(kept + "class.csv"), QByteArray("other,columns\n"));
    QCOMPARE(refused.SummaryLines(),
             "Rows not recorded, kept in " + (kept + "class-2.csv").toStdString() + ": 2\n");

    // An ordinary file stands where the folder should be, so "unrecorded" cannot be made beneath
    // it.
    Write(Path("file"), "not a folder");
    RefusedRows nowhere(Path("file").toStdString(), "class.csv", "a,b");
    const RefusedRows::Told told = nowhere.Refused(4, "the disk is full", "5,6\n");
    QCOMPARE(told.Details, std::string("5,6\n"));
    // find() == 0 asks that the message begin with this text; what follows the folder's name is
    // left open.
    QVERIFY2(told.Error.find("Trial 4 could not be recorded in class.csv: the disk is full. Its "
                             "row could not be kept anywhere else either: cannot make the folder " +
                             QDir::toNativeSeparators(Path("file/unrecorded")).toStdString()) == 0,
             told.Error.c_str());
    QCOMPARE(nowhere.KeptNowhere(), 1);
}

// The same file (same inode, same handle) with other contents: an editor
// that saved over it, or a file system that reuses a removed file's
// identity. Its rows are not ours to append to.
void SessionTest::aFileRewrittenInPlaceIsAnError() {
    const QString path = Path("rewritten.csv");
    RecordFile file = OpenOrFail(path);
    QCOMPARE(file.Append("first\n"), std::string());
    // The header is the same and the file is longer than before (13 bytes after the header, where
    // "first\n" had 6), so neither a look at the header nor a check for shrinking would notice the
    // change.
    const QByteArray other = QByteArray::fromStdString(kHeader) + "someone,else\n";
    Write(path, other);
    const std::string why = file.Append("second\n");
    QVERIFY2(why.find("removed or replaced") != std::string::npos, why.c_str());
    QCOMPARE(Contents(path), other);
}

void SessionTest::rowColumnsAndQuoting() {
    TrialRecord trial = SampleTrial();
    const QDateTime started = QDateTime::fromMSecsSinceEpoch(1797370280123, Qt::UTC);
    // One entry per column, in the order of record::Columns. The loop below takes its bound from
    // Columns, so a new column needs its value here too. The start time is expected in UTC with
    // milliseconds.
    const QByteArray expected[] = {
        "P-07", "s.2",    "12",  "1",          started.toString(Qt::ISODateWithMs).toLatin1(),
        "4321", "-9",     "3",   "122",        "116",
        "4",    "16",     "1",   "1024",       "768",
        "144",  "0.2646", "xcb", "4294967295", "1.0"};
    QByteArray row = QByteArray::fromStdString(FormatRow(trial));
    QVERIFY(row.endsWith('\n'));
    // A plain split works because no value in the sample holds a comma or a quote.
    const QList<QByteArray> cells = row.chopped(1).split(',');
    QCOMPARE(cells.size(), int(record::Columns.size()));
    for (std::size_t i = 0; i < record::Columns.size(); ++i)
        QVERIFY2(cells[int(i)] == expected[i], record::Columns[i].data());

    // No session, no seed, a screen of unknown size: empty cells.
    trial.Session.clear();
    trial.Seed.reset();
    trial.MmPerPixel = 0;
    // A comma and quotes in one value: the cell is put in quotes and its inner quotes are doubled,
    // giving "a,""b""" in the row.
    trial.Platform = "a,\"b\"";
    row = QByteArray::fromStdString(FormatRow(trial));
    QVERIFY(row.startsWith("P-07,,12,"));
    // From the right: the version, the empty seed, the quoted platform, the empty pixel size, then
    // the 144 dpi.
    QVERIFY2(row.endsWith(",144,,\"a,\"\"b\"\"\",,1.0\n"), row.constData());
}

void SessionTest::acceptedCommandLines() {
    const auto parse = [](std::vector<std::string> arguments) {
        const Command command = ParseArguments(arguments);
        if (const auto* error = std::get_if<UsageError>(&command))
            qFatal("refused: %s", error->Message.c_str());
        return std::get<SessionOptions>(command);
    };
    const SessionOptions none = parse({});
    QVERIFY(none.RecordPath.empty() && !none.RandomStarts && none.Trials == 0);

    // Mixes "--name=value" with "--name value", and gives the seed its largest 32-bit value.
    const SessionOptions full =
        parse({"--record=out,1.csv", "--participant", "P_01.a", "--session=2", "--trials", "10",
               "--practice", "9", "--start", "random", "--seed", "4294967295"});
    QCOMPARE(full.RecordPath, std::string("out,1.csv"));
    QCOMPARE(full.Participant, std::string("P_01.a"));
    QCOMPARE(full.Session, std::string("2"));
    QCOMPARE(full.Trials, 10);
    QCOMPARE(full.Practice, 9);
    QVERIFY(full.RandomStarts);
    QCOMPARE(full.Seed, std::optional<std::uint32_t>(4294967295u));

    // Practice without a set number of trials; a label of 64 characters.
    const SessionOptions open =
        parse({"--practice", "3", "--participant", std::string(64, '9'), "--record", "r.csv"});
    QCOMPARE(open.Practice, 3);
    QCOMPARE(open.Trials, 0);
    QVERIFY(!open.Seed);
}

void SessionTest::startsAlternateInShuffledPairs() {
    QSet<int> firstOfPair;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        // Two sequences from one seed are drawn in step: the same seed must give the same starts.
        StartSequence starts(seed), again(seed);
        for (int pair = 0; pair < 10; ++pair) {
            const std::int32_t first = starts.Next(58), second = starts.Next(58);
            QCOMPARE(again.Next(58), first);
            QCOMPARE(again.Next(58), second);
            // One start of the pair is negative and the other is not; the range check below rules
            // out zero.
            QVERIFY((first < 0) != (second < 0));
            // With a base radius of 58 the integer division gives 19, so starts lie 2 to 19 pixels
            // either side of zero.
            for (const std::int32_t start : {first, second})
                QVERIFY(std::abs(start) >= 2 && std::abs(start) <= 58 / 3);
            firstOfPair.insert(first < 0 ? -1 : 1);
        }
    }
    QCOMPARE(firstOfPair.size(), 2); // either may come first
    // 5 / 3 is 1, less than the minimum of 2, so the minimum wins and the starts can differ in
    // sign alone.
    StartSequence tiny(7);
    for (int i = 0; i < 6; ++i) // no room below two pixels
        QCOMPARE(std::abs(tiny.Next(5)), 2);
}

// The guiless main needs no display. The .moc include is required because a class with Q_OBJECT is
// defined in this .cpp.
QTEST_GUILESS_MAIN(SessionTest)
#include "session_test.moc"
