// A forced-choice session without a window: practice trials before the
// procedure and outside it, and a designed session's interleaving, each the
// same for the same seed. The rows are read back from the record.
#include "session/ChoiceSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace session;

namespace {

struct Played {
    QList<QStringList> Rows; // without the header
    int Trials = 0;
};

// Plays `options` (its RecordPath set here) to the end, answering "left"
// each time, on a screen whose reference radius is 50 px.
Played Play(SessionOptions options, std::vector<Condition> design = {}) {
    QTemporaryDir dir;
    options.RecordPath = dir.filePath("r.csv").toStdString();
    options.Participant = "P01";
    Played played;
    {
        const std::string header = ChoiceRecordHeader(options);
        auto file = RecordFile::Open(options.RecordPath, header);
        ChoiceSession session(options, std::move(std::get<RecordFile>(file)),
                              RefusedRows({}, options.RecordPath, header), "1.0",
                              std::move(design));
        TrialStart start{1024, 768, 50, -49, 0, {96, 0.26, 1024, "offscreen"}};
        for (bool complete = false; !complete && played.Trials < 1000; ++played.Trials) {
            session.NextFigure();
            if (!session.ChoiceStarted(start).Refusal.empty())
                qFatal("refused");
            complete = session.Answered(stimulus::Side::Left, std::nullopt).SessionComplete;
        }
    }
    QFile file(QString::fromStdString(options.RecordPath));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no record");
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i)
        played.Rows << lines[i].split(',');
    return played;
}

// A cell by its column's name; "condition", the first of the design's,
// follows the forced-choice columns.
QString Cell(const QStringList& row, std::string_view name) {
    return row[name == record::DesignColumns[0] ? int(record::ChoiceColumns.size())
                                                : int(record::ChoiceColumnIndex(name))];
}

QStringList Column(const Played& played, std::string_view name, int from = 0) {
    QStringList cells;
    for (int i = from; i < played.Rows.size(); ++i)
        cells << Cell(played.Rows[i], name);
    return cells;
}

SessionOptions Constant(std::uint32_t seed) {
    SessionOptions options;
    options.Seed = seed;
    options.Choice.Kind = ProcedureKind::Constant;
    options.Choice.Levels = {{-4, false}, {0, false}, {10, true}}; // 10 % of 50 px: 5 px
    options.Choice.Repeat = 3;
    return options;
}

} // namespace

class ChoiceSessionTest : public QObject {
    Q_OBJECT
  private slots:
    void practiceComesFirstAndOutsideTheProcedure() {
        const Played plain = Play(Constant(9));
        SessionOptions withPractice = Constant(9);
        withPractice.Practice = 3;
        const Played practised = Play(withPractice);
        QCOMPARE(plain.Rows.size(), 9);
        QCOMPARE(practised.Rows.size(), 12);
        QCOMPARE(practised.Trials, 12);
        QCOMPARE(Column(practised, "practice").join(""), QStringLiteral("111000000000"));
        // The easiest levels in turn, then the very trials the seed gives
        // without practice.
        QCOMPARE(Column(practised, "test_offset").mid(0, 3), (QStringList{"5", "-4", "5"}));
        QCOMPARE(Column(practised, "test_offset", 3), Column(plain, "test_offset"));
        QCOMPARE(Column(practised, "trial").last(), QStringLiteral("12"));
        QCOMPARE(Column(practised, "left_diameter_px").first(), QStringLiteral("110"));
        QCOMPARE(Column(practised, "procedure").first(), QStringLiteral("constant"));
    }

    void aDesignInterleavesFromTheSeed() {
        Condition control{"control", stimulus::DefaultFigure(), "constant"};
        Condition rings{"rings", stimulus::DefaultFigure(), "staircase"};
        rings.Figure.ReferenceSide = stimulus::Side::Left;
        SessionOptions options = Constant(4);
        options.DesignPath = "design.csv";
        options.Choice.UpSteps = options.Choice.DownSteps = {{2, false}};
        options.Choice.Reversals = 2;
        options.Choice.MaxTrials = 20;
        const Played once = Play(options, {control, rings});
        const Played again = Play(options, {control, rings});
        QCOMPARE(Column(once, "condition"), Column(again, "condition"));
        QCOMPARE(Column(once, "test_offset"), Column(again, "test_offset"));
        const QStringList conditions = Column(once, "condition");
        QCOMPARE(conditions.count("control"), 9);
        QVERIFY(conditions.count("rings") >= 2);
        // Interleaved, not one condition after the other.
        QVERIFY(conditions.indexOf("rings") < conditions.lastIndexOf("control"));
        QVERIFY(conditions.indexOf("control") < conditions.lastIndexOf("rings"));
        for (const QStringList& row : once.Rows) {
            const bool ring = Cell(row, "condition") == "rings";
            QCOMPARE(Cell(row, "procedure"),
                     ring ? QStringLiteral("staircase") : QStringLiteral("constant"));
            // Only the staircase's rows state its stopping rule.
            QCOMPARE(Cell(row, "stop_reversals"), ring ? QStringLiteral("2") : QString());
            QCOMPARE(Cell(row, "stop_max_trials"), ring ? QStringLiteral("20") : QString());
            // The adjustable figure stands on the right where the reference is left.
            const int adjustable = 2 * (50 + Cell(row, "test_offset").toInt());
            QCOMPARE(Cell(row, ring ? "right_diameter_px" : "left_diameter_px").toInt(),
                     adjustable);
        }
        options.Seed = 5;
        QVERIFY(Column(Play(options, {control, rings}), "condition") != conditions);
    }
};

QTEST_GUILESS_MAIN(ChoiceSessionTest)
#include "choice_session_test.moc"
