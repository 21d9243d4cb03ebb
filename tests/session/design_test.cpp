// Designs without a window: the design file's reading and its refusals,
// each naming the line and column; a designed session's record, its
// columns, conditions and viewing facts; and the header check that keeps a
// designed record and a plain one apart.
#include "session/Design.h"
#include "session/RecordColumns.h"
#include "session/RecordedSession.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace session;

// Feeds design text to ReadDesign, which gives either the conditions or one message, and follows
// accepted conditions through a recorded session into the file on disk. ReadOrFail unwraps the
// conditions for the tests that need them, while the refusal table reads the message. In the
// session test a trial goes through NextFigure, TrialStarted and TrialShown in that order, and the
// figures noted on the way are compared with the rows afterwards. The header string links session
// and file: the one that opens the record also goes into the session, and a different one is
// refused.
Q_DECLARE_METATYPE(std::string)

namespace {

// For text that must be valid: a refusal prints its message and ends the whole program, so callers
// get conditions without checking.
std::vector<Condition> ReadOrFail(const std::string& text) {
    auto design = ReadDesign(text, "d.csv");
    if (const auto* error = std::get_if<std::string>(&design))
        qFatal("%s", error->c_str());
    return std::get<std::vector<Condition>>(design);
}

// Names run c0, c1 and so on, so they never repeat and only their number can be at fault.
std::string Conditions(int count) {
    std::string text = "condition\n";
    for (int i = 0; i < count; ++i) {
        text += 'c';
        text += std::to_string(i);
        text += '\n';
    }
    return text;
}

QList<QByteArray> Lines(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty list, which the caller's count of lines then catches.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // The text ends in a line end, so split leaves an empty piece after it. Were that line end
    // missing, this would drop a real row and the count would be one short.
    lines.removeLast(); // after the last line end
    return lines;
}

} // namespace

class DesignTest : public QObject {
    Q_OBJECT

  private slots:
    void refusals_data() {
        // The texts are std::string, as ReadDesign takes them; the metatype declared at the top
        // lets Qt Test store and fetch that type.
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const std::string& text, const char* message) {
            QTest::newRow(name) << text << QString::fromUtf8(message);
        };
        row("empty", "", "d.csv: empty");
        row("header alone", "condition\r\n", "d.csv:1:1: no condition below the header line");
        // Columns count from 1: "condition," fills 1 to 10, so the unknown name begins at 11.
        row("unknown column", "condition,colour\nA,red\n", "d.csv:1:11: unknown column 'colour'");
        // The position is that of the second "condition", after 9 + 1 + 14 + 1 characters, not of
        // the first.
        row("column twice", "condition,reference_side,condition\nA,left,B\n",
            "d.csv:1:26: column condition given twice");
        row("no name column", "reference_side\nright\n", "d.csv:1:1: no condition column");
        row("side", "condition,reference_side\nA,up\n",
            "d.csv:2:3: reference_side must be right or left, not 'up'");
        // An empty cell does not mean the default; only leaving out the whole column does.
        row("empty cell", "condition,reference_side\nA,\n",
            "d.csv:2:3: reference_side must be right or left, not ''");
        row("count 9", "condition,reference_ring_count\nA,9\n",
            "d.csv:2:3: reference_ring_count must be a whole number from 0 to 8, not '9'");
        row("count negative", "condition,adjustable_ring_count\nA,-1\n",
            "d.csv:2:3: adjustable_ring_count must be a whole number from 0 to 8");
        // Zero is outside the range for a distance, while a gap of 0 is accepted further down.
        row("distance 0", "condition,reference_ring_distance\nA,0\n",
            "d.csv:2:3: reference_ring_distance must be a decimal number above 0 to 10");
        row("exponent", "condition,reference_ring_radius\nA,1e0\n",
            "d.csv:2:3: reference_ring_radius must be a decimal number above 0 to 5");
        row("gap too wide", "condition,adjustable_ring_gap\nA,10.5\n",
            "d.csv:2:3: adjustable_ring_gap must be a decimal number from 0 to 10");
        row("base factor 0", "condition,base_radius_factor\nA,0.0\n",
            "d.csv:2:3: base_radius_factor must be a decimal number above 0 to 2");
        // Shows that both numbers move: the fault is in the third line, and "B,right," takes 8
        // characters, so x is at 9.
        row("second line's third column",
            "condition,reference_side,base_radius_factor\nA,left,0.5\nB,right,x\n",
            "d.csv:3:9: base_radius_factor must be");
        // Names are limited in their characters, so one that a spreadsheet would take for a
        // formula is refused.
        row("formula name", "condition\n=1+2\n", "d.csv:2:1: condition must be 1 to 64 letters");
        row("name twice", "condition\nA\nB\nA\n", "d.csv:4:1: condition A names an earlier");
        // A blank line is not skipped but read as a condition with an empty name.
        row("blank line", "condition\nA\n\nB\n", "d.csv:3:1: condition must be 1 to 64");
        // With a value missing there is no cell to point at, so the position is the start of the
        // line.
        row("too few values", "condition,reference_side\nA\n",
            "d.csv:2:1: 1 values, not one for each of the 2 columns");
        // With a value too many the position is the first one without a column, here B at 3.
        row("too many values", "condition\nA,B\n",
            "d.csv:2:3: 2 values, not one for each of the 1");
        row("too many conditions", Conditions(101), "d.csv:102:1: more than 100 conditions");
        // 10 is within the column's own range. The figure is also laid out on a screen of 800 x
        // 600 while the file is read, and fails there.
        row("rings off the screen", "condition,reference_ring_distance\nfar,10\n",
            "d.csv:2:1: condition far does not fit a screen of 800 x 600 pixels: the reference "
            "figure reaches beyond the screen");
        // Both values are within their ranges; it is their combination that makes the figures
        // meet.
        row("figures overlap",
            "condition,reference_ring_radius,adjustable_ring_gap\nwide,2.5,2.3\n",
            "d.csv:2:1: condition wide does not fit a screen of 800 x 600 pixels: the two "
            "figures overlap");
        // The largest factor its column allows, again refused for the screen and not for the
        // range.
        row("huge base radius", "condition,base_radius_factor\nbig,2\n",
            "d.csv:2:1: condition big does not fit a screen of 800 x 600 pixels");
    }
    void refusals() {
        QFETCH(std::string, text);
        QFETCH(QString, message);
        const auto design = ReadDesign(text, "d.csv");
        const auto* error = std::get_if<std::string>(&design);
        QVERIFY(error);
        // The message must begin with the expected text, so file, line and column are checked
        // exactly while the end may be left out.
        QVERIFY2(QString::fromStdString(*error).startsWith(message), error->c_str());
        QVERIFY(error->find('\n') == std::string::npos);
    }

    // Columns in any order, a spreadsheet's BOM and line ends, values kept
    // as written, the default where a column is missing.
    void readsConditionsWithDefaults() {
        // The mark at the start has to be removed before the columns are read, or the first name
        // would not be recognised.
        const std::vector<Condition> design =
            ReadOrFail("\xEF\xBB\xBF"
                       "reference_ring_radius,condition,reference_side,adjustable_ring_gap\r\n"
                       "1.30,control,left,0\r\n"
                       "0.6,near,right,0.40\r\n");
        QCOMPARE(design.size(), std::size_t(2));
        // The cells come in the fixed order of the design's columns, whatever order the file had,
        // and keep their text: "1.30" is not shortened. 6, 2.7, 0.2 and 0.5 are defaults.
        const std::array<std::string, 9> control = {"control", "left", "6",   "2.7", "1.30",
                                                    "6",       "0",    "0.2", "0.5"};
        QCOMPARE(DesignCells(design[0]), control);
        const std::array<std::string, 9> near = {"near", "right", "6",   "2.7", "0.6",
                                                 "6",    "0.40",  "0.2", "0.5"};
        QCOMPARE(DesignCells(design[1]), near);
        // The cells above are text for the record; from here on the figure that is drawn is
        // checked.
        QCOMPARE(design[0].Figure.ReferenceSide, stimulus::Side::Left);
        QCOMPARE(design[0].Figure.AdjustableRingGap.Mantissa, std::uint64_t(0));
        // 1.30 and 1.3 are the same factor.
        QCOMPARE(design[0].Figure.ReferenceRingRadius.Mantissa,
                 stimulus::DefaultFigure().ReferenceRingRadius.Mantissa);
        // With only a name, the eight other cells show the defaults.
        QCOMPARE(DesignCells(ReadOrFail("condition\nplain\n")[0]),
                 (std::array<std::string, 9>{"plain", "right", "6", "2.7", "1.3", "6", "0.4", "0.2",
                                             "0.5"}));
    }

    // Three conditions twice after a practice trial: the rows carry each
    // trial's condition, the figure the window was given is that
    // condition's, the viewing distance comes last, and a measured screen
    // width replaces the reported one.
    void designedSessionRecord() {
        QTemporaryDir dir;
        // The three counts differ, so the count alone tells which condition a figure belongs to.
        const std::vector<Condition> design = ReadOrFail("condition,reference_ring_count\n"
                                                         "none,0\nfour,4\neight,8\n");
        SessionOptions options;
        options.RecordPath = (dir.path() + "/r.csv").toStdString();
        options.Participant = "P1";
        options.DesignPath = "d.csv";
        options.RandomStarts = true;
        // Three conditions twice make 6 trials, and the practice trial brings them to 7.
        options.Repeat = 2;
        options.Practice = 1;
        options.Seed = 7;
        options.ViewingDistanceCm = "57.5";
        options.ScreenWidthMm = 500;
        // One string for both uses below: the record is opened with it, and the session's
        // RefusedRows gets the same.
        const std::string header = RecordHeader(options);
        auto opened = RecordFile::Open(options.RecordPath, header);
        QVERIFY(std::holds_alternative<RecordFile>(opened));
        // The open file moves into the session; opened must not be used as a record after this.
        RecordedSession session(options, std::move(std::get<RecordFile>(opened)),
                                RefusedRows({}, options.RecordPath, header), "1.0", design);
        std::vector<int> counts;
        TrialEnd end;
        for (int trial = 1; trial <= 7; ++trial) {
            // Checked before each trial, so the session may not end early; together with the check
            // after the loop it must end exactly at the seventh.
            QVERIFY(!end.SessionComplete);
            // Asked for before the trial starts, as the window does, and kept for comparison with
            // the recorded rows.
            counts.push_back(session.NextFigure().ReferenceRingCount);
            const std::int32_t start =
                session.TrialStarted({1000, 700, 56, -55, 0, {96, 0.25, 1000, "xcb"}});
            // A random start is never 0, which would already be a match, and stays within 18
            // either way on this screen.
            QVERIFY(start != 0 && start >= -18 && start <= 18);
            end = session.TrialShown(start + 1);
        }
        QVERIFY(end.SessionComplete);
        QCOMPARE(end.TrialsRecorded, 7);

        // The session still exists here, so the rows must have reached the file without waiting
        // for its end.
        const QList<QByteArray> lines = Lines(QString::fromStdString(options.RecordPath));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0].toStdString(), record::HeaderLine() + ",condition,reference_side," +
                                             "reference_ring_count,reference_ring_distance," +
                                             "reference_ring_radius,adjustable_ring_count," +
                                             "adjustable_ring_gap,adjustable_ring_radius," +
                                             "base_radius_factor,viewing_distance_cm");
        std::map<QByteArray, int> seen;
        for (int i = 1; i <= 7; ++i) {
            const QList<QByteArray> cells = lines[i].split(',');
            // 20 columns of the plain header, 9 of the design and the viewing distance make 30:
            // the condition is cell 20, the reference ring count 22, the distance 29.
            QCOMPARE(cells.size(), 30);
            QCOMPARE(cells[record::ColumnIndex("practice")], QByteArray(i == 1 ? "1" : "0"));
            // 500 mm over 1000 px is 0.5; the 0.25 reported with the screen would show here if the
            // measured width were ignored.
            QCOMPARE(cells[record::ColumnIndex("mm_per_px")], QByteArray("0.5000"));
            QCOMPARE(cells[29], QByteArray("57.5"));
            // The figure the window drew is the recorded condition's.
            QCOMPARE(cells[22].toInt(), counts[i - 1]);
            const QByteArray name = cells[20];
            QCOMPARE(name, QByteArray(counts[i - 1] == 0   ? "none"
                                      : counts[i - 1] == 4 ? "four"
                                                           : "eight"));
            // The practice row is left out, or its condition would be counted three times.
            if (i > 1)
                ++seen[name];
        }
        QCOMPARE(lines[1].split(',')[20], QByteArray("none")); // practice: the first condition
        // Checks how often each condition came, not in which order, so another shuffle would still
        // pass.
        QCOMPARE(seen, (std::map<QByteArray, int>{{"none", 2}, {"four", 2}, {"eight", 2}}));
    }

    // A plain session with a viewing distance: 21 columns. A record is
    // accepted again only with exactly its own header.
    void headersKeepRecordsApart() {
        QTemporaryDir dir;
        const std::string path = (dir.path() + "/r.csv").toStdString();
        SessionOptions plain;
        plain.ViewingDistanceCm = "60";
        QCOMPARE(RecordHeader(plain), record::HeaderLine() + ",viewing_distance_cm");
        // The first call creates the file and the second finds it there with the same header; each
        // one is closed before the next begins.
        QVERIFY(std::holds_alternative<RecordFile>(RecordFile::Open(path, RecordHeader(plain))));
        QVERIFY(std::holds_alternative<RecordFile>(RecordFile::Open(path, RecordHeader(plain))));
        SessionOptions designed = plain;
        designed.DesignPath = "d.csv";
        // A column fewer, the design's columns added, and one more variant: the header must match
        // exactly, not merely share its beginning.
        for (const std::string& other :
             {record::HeaderLine(), RecordHeader(designed), record::HeaderLine(true, false)}) {
            const auto refused = RecordFile::Open(path, other);
            QVERIFY(std::holds_alternative<std::string>(refused));
            QVERIFY(std::get<std::string>(refused).find("not a PTalvik record file of these") !=
                    std::string::npos);
        }
        // Without a design or a viewing distance nothing is appended to the plain header.
        QCOMPARE(RecordHeader(SessionOptions{}), record::HeaderLine());
    }
};

// Creates no application object at all: these tests need neither an event loop nor a display.
QTEST_APPLESS_MAIN(DesignTest)
#include "design_test.moc"
