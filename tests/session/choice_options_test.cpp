// A forced-choice session without a window: its options read and refused
// as a table, its row in the record's columns, and a record of the other
// kind refused with a message that says so.
#include "session/ChoiceOptions.h"
#include "session/ChoiceRecord.h"
#include "session/Design.h"
#include "session/RecordColumns.h"
#include "session/RecordFile.h"
#include "session/SessionOptions.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace session;

namespace {

// Calls the command-line parser, the design reader and its check, the row formatter and the record
// file directly, and compares what each gives back. A command line is written as one string, cut
// at spaces by Words and handed to ParseArguments, whose result is a variant: the refusal table
// expects a UsageError in it, the accepted cases a SessionOptions. The design and record tests
// build their options, answer and headers by hand, so they do not depend on the parser. The test
// methods share no state and can run alone or in any order.
std::vector<std::string> Words(const QString& line) {
    std::vector<std::string> words;
    // Empty parts are dropped because kRecord ends in a space and may be followed by nothing.
    // There is no quoting, so a value in these tests cannot contain a space.
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    return words;
}

// The trailing space matters: the rest of a line is appended directly, and without it "P01" would
// run into the next option.
const QString kRecord = QStringLiteral("--record r.csv --participant P01 ");

} // namespace

class ChoiceOptionsTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this first and then calls refused() once for each row, matching the two by the
    // _data suffix.
    void refused_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // The message is only a part of the expected text, so a row can pin the words that matter
        // and leave the rest free.
        const auto row = [](const char* name, const QString& line, const char* message) {
            QTest::newRow(name) << line << QString::fromUtf8(message);
        };
        row("unknown procedure", kRecord + "--procedure quest --levels 1,2",
            "--procedure must be adjustment, constant, staircase or psi, not 'quest'");
        // Leaves out kRecord on purpose, since the missing record is what is refused.
        row("no record", "--procedure constant --levels 1,2", "--procedure needs --record");
        row("no levels", kRecord + "--procedure constant", "--procedure constant needs --levels");
        row("levels alone", "--levels 1,2", "--levels needs --procedure");
        row("blank without procedure", kRecord + "--blank-ms 100", "--blank-ms needs --procedure");
        // A colon makes the value a range, and a range needs three parts; 1:2 has no step.
        row("two parts", kRecord + "--procedure constant --levels 1:2", "give A:B:STEP or a list");
        row("not a number", kRecord + "--procedure constant --levels 1,x", "'x' is not a number");
        // The gap between two commas is an item of its own, reported as '' and not skipped.
        row("empty item", kRecord + "--procedure constant --levels 1,,2", "'' is not a number");
        row("exponent", kRecord + "--procedure constant --levels 1e2", "'1e2' is not a number");
        row("mixed units", kRecord + "--procedure constant --levels 1%,2", "mix pixels");
        // Here A is 5 and B is -5, so a positive step could never reach the end.
        row("range backwards", kRecord + "--procedure constant --levels 5:-5:1",
            "A at most B and STEP above zero");
        row("zero step", kRecord + "--procedure constant --levels -5:5:0",
            "A at most B and STEP above zero");
        // From -5 to 5 is 10, and 10 / 3 leaves a remainder, so the range would miss its own end.
        row("uneven range", kRecord + "--procedure constant --levels -5:5:3",
            "not a whole number of steps");
        // Both ends count, so 0:2000:1 would be 2001 values.
        row("too many levels", kRecord + "--procedure constant --levels 0:2000:1",
            "more than 1000 values");
        row("zero repeat", kRecord + "--procedure constant --levels 1,2 --repeat 0",
            "--repeat must be a whole number from 1 to 1000");
        row("steps with constant", kRecord + "--procedure constant --levels 1,2 --steps 1",
            "--steps does not go with --procedure constant");
        // Practice is refused here because of the design alone: accepted() passes --practice 4
        // with the same procedure and no design.
        row("practice in a design",
            kRecord + "--procedure constant --design d.csv --levels 1,2 --practice 2",
            "--practice does not go with a forced-choice design");
        row("random starts", kRecord + "--procedure constant --levels 1,2 --start random",
            "--start does not go with --procedure constant");
        row("staircase without steps", kRecord + "--procedure staircase --levels -5,5",
            "--procedure staircase needs --steps");
        // For a staircase --levels holds two starting points, not a set of levels, so a third
        // value has no meaning.
        row("staircase of three starts",
            kRecord + "--procedure staircase --levels -5,0,5 --steps 1", "must be its two starts");
        // The same two values as an accepted pair, but the lower start has to come first.
        row("staircase starts reversed", kRecord + "--procedure staircase --levels 5,-5 --steps 1",
            "must be its two starts");
        // The first step is good, so this shows that the later ones are checked too.
        row("zero step size", kRecord + "--procedure staircase --levels -5,5 --steps 2,0",
            "every step must be above zero");
        // The slash separates steps up from steps down; the fault is placed after it to show that
        // the second list is checked as well.
        row("negative step", kRecord + "--procedure staircase --levels -5,5 --steps 2/-1",
            "every step must be above zero");
        // The two lists must also agree in unit: each is uniform by itself, 2 in pixels and 1 in
        // percent.
        row("steps of mixed units", kRecord + "--procedure staircase --levels -5,5 --steps 2/1%",
            "mix pixels");
        row("zero reversals",
            kRecord + "--procedure staircase --levels -5,5 --steps 1 --reversals 0",
            "--reversals must be a whole number from 1 to 1000, not '0'");
        row("zero max trials",
            kRecord + "--procedure staircase --levels -5,5 --steps 1 --max-trials 0",
            "--max-trials must be a whole number from 1");
        row("psi without trials", kRecord + "--procedure psi --levels 1,2",
            "--procedure psi needs --trials");
        row("zero trials", kRecord + "--procedure psi --levels 1,2 --trials 0",
            "--trials must be a whole number from 1 to 100000");
        row("zero break", kRecord + "--procedure constant --levels 1,2 --break-every 0",
            "--break-every must be a whole number from 1");
        row("zero exposure", kRecord + "--procedure constant --levels 1,2 --exposure-ms 0",
            "--exposure-ms must be a whole number from 1");
        // The lower bound is 0 here, not 1 as for the exposure: accepted() takes --blank-ms 0.
        row("negative blank", kRecord + "--procedure constant --levels 1,2 --blank-ms -5",
            "--blank-ms must be a whole number from 0");
    }
    void refused() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        const Command command = ParseArguments(Words(line));
        // Null when the line was accepted, so the check below must come before the message is
        // read; it prints the line that got through.
        const auto* error = std::get_if<UsageError>(&command);
        QVERIFY2(error, qPrintable(line));
        QVERIFY2(error->Message.find(message.toStdString()) != std::string::npos,
                 error->Message.c_str());
        // A refusal has to stay on one line.
        QVERIFY(error->Message.find('\n') == std::string::npos);
    }

    void accepted() {
        // Returns only the Choice part of the options. A refusal ends the whole test program
        // through qFatal, so the std::get after it always finds options.
        const auto parse = [](const QString& line) {
            const Command command = ParseArguments(Words(kRecord + line));
            if (const auto* error = std::get_if<UsageError>(&command))
                qFatal("refused: %s", error->Message.c_str());
            return std::get<SessionOptions>(command).Choice;
        };
        // With no procedure named, the kind is the same as when adjustment is asked for.
        QCOMPARE(parse(QString()).Kind, ProcedureKind::Adjustment);
        QCOMPARE(parse("--procedure adjustment").Kind, ProcedureKind::Adjustment);

        // The range runs from -20 in steps of 20 and includes its end: -20, 0, 20.
        const ChoiceOptions constant =
            parse("--procedure constant --levels -20%:20%:20% --repeat 12 --seed 3 --blank-ms 0 "
                  "--break-every 30 --exposure-ms 200");
        QCOMPARE(constant.Kind, ProcedureKind::Constant);
        // The flag beside the number is true for a percentage and false for pixels.
        const std::vector<Amount> levels = {{-20, true}, {0, true}, {20, true}};
        QCOMPARE(constant.Levels, levels);
        QCOMPARE(constant.Repeat, 12);
        QCOMPARE(constant.BlankMs, 0);
        QCOMPARE(constant.BreakEvery, 30);
        QCOMPARE(constant.ExposureMs, 200);
        // Practice belongs to SessionOptions and not to its Choice, so the parse helper cannot be
        // used here.
        const Command practised =
            ParseArguments(Words(kRecord + "--procedure constant --levels 1,2 --practice 4"));
        QCOMPARE(std::get<SessionOptions>(practised).Practice, 4);

        // A list of negative levels as a separate word; steps up and down apart.
        const ChoiceOptions staircase =
            parse("--procedure staircase --levels -8,8 --steps 4,2/3,1 --reversals 6");
        // Steps before the slash are the ones up, those after it the ones down, each list in the
        // order given.
        const std::vector<Amount> up = {{4, false}, {2, false}}, down = {{3, false}, {1, false}};
        QCOMPARE(staircase.UpSteps, up);
        QCOMPARE(staircase.DownSteps, down);
        QCOMPARE(staircase.Reversals, 6);
        // Neither this limit nor the blank below was on the line, so these two checks pin the
        // defaults, 100 trials and 500 ms.
        QCOMPARE(staircase.MaxTrials, 100);
        QCOMPARE(staircase.BlankMs, 500);
        // Without a slash the one list serves both directions.
        const ChoiceOptions same = parse("--procedure staircase --levels -8,8 --steps 2");
        QCOMPARE(same.UpSteps, same.DownSteps);
        // A design's psi conditions take their trials beside it.
        QCOMPARE(parse("--procedure constant --levels -5,5 --design d.csv --trials 10").Trials, 10);
    }

    void aDesignNamesEachConditionsProcedure() {
        // Condition c leaves its cell empty, which is allowed in this column and stays an empty
        // string.
        const auto read = ReadDesign("condition,procedure\na,constant\nb,staircase\nc,\n", "d.csv");
        const auto& design = std::get<std::vector<Condition>>(read);
        QCOMPARE(design[0].Procedure, std::string("constant"));
        QCOMPARE(design[1].Procedure, std::string("staircase"));
        QCOMPARE(design[2].Procedure, std::string());
        const auto bad = ReadDesign("condition,procedure\na,quest\n", "d.csv");
        QVERIFY(std::get<std::string>(bad).find("d.csv:2:3: procedure must be") == 0);

        ChoiceOptions options;
        options.Kind = ProcedureKind::Constant;
        // These two levels serve both conditions: as levels for the constant one and as the lower
        // and upper start for the staircase.
        options.Levels = {{-5, false}, {5, false}};
        // The result is empty when the options cover the design, otherwise a message. The session
        // itself is constant, yet condition b needs steps that were not given.
        const auto missing = CheckDesignProcedures(options, design);
        QVERIFY(missing && missing->find("condition b is a staircase: give --steps") == 0);
        options.UpSteps = options.DownSteps = {{1, false}};
        QVERIFY(!CheckDesignProcedures(options, design));
        // The steps are still set, so only the session's own kind can cause this refusal: a design
        // of forced-choice procedures needs one on the command line too.
        options.Kind = ProcedureKind::Adjustment;
        const auto adjustment = CheckDesignProcedures(options, design);
        QVERIFY(adjustment && adjustment->find("give --procedure") != std::string::npos);
    }

    // Sets the fields under test and leaves others unset, then finds each cell by its column's
    // name, so the test holds if columns are moved together with their cells.
    void theRowFollowsTheColumns() {
        ChoiceRecord answer;
        answer.Participant = "P01";
        answer.Trial = 3;
        answer.Procedure = "staircase";
        answer.Staircase = "above";
        answer.TestOffset = -4;
        answer.LeftDiameter = 108;
        answer.RightDiameter = 116;
        answer.AnsweredLeft = true;
        answer.Reversal = true;
        answer.ExposureMs = 200;
        answer.ShownMs = 217;
        answer.Seed = 9;
        answer.ViewingDistanceCm = "57";
        // chopped(1) takes off the line end, which would otherwise stick to the last cell.
        const QStringList cells =
            QString::fromStdString(FormatChoiceRow(answer)).chopped(1).split(QLatin1Char(','));
        // The one extra cell is the viewing distance, which stands after the forced-choice columns
        // and has no index among them.
        QCOMPARE(cells.size(), int(record::ChoiceColumns.size()) + 1);
        const auto cell = [&cells](std::string_view name) {
            return cells[int(record::ChoiceColumnIndex(name))];
        };
        QCOMPARE(cell("procedure"), QStringLiteral("staircase"));
        QCOMPARE(cell("staircase"), QStringLiteral("above"));
        QCOMPARE(cell("test_offset"), QStringLiteral("-4"));
        QCOMPARE(cell("left_diameter_px"), QStringLiteral("108"));
        QCOMPARE(cell("answer"), QStringLiteral("left"));
        QCOMPARE(cell("reversal"), QStringLiteral("1"));
        QCOMPARE(cell("exposure_ms"), QStringLiteral("200"));
        QCOMPARE(cell("shown_ms"), QStringLiteral("217"));
        // A value that was never set gives an empty cell, so the cells after it keep their places.
        QCOMPARE(cell("psi_pse"), QString());
        QCOMPARE(cell("seed"), QStringLiteral("9"));
        QCOMPARE(cells.last(), QStringLiteral("57"));
    }

    void aRecordOfTheOtherKindIsRefused() {
        QTemporaryDir dir;
        const std::string adjustment = dir.filePath("adjustment.csv").toStdString();
        const std::string choice = dir.filePath("choice.csv").toStdString();
        // Opening a new path creates the file with its header. The RecordFile is a temporary, gone
        // at the end of the statement, before the path is opened again.
        QVERIFY(std::holds_alternative<RecordFile>(RecordFile::Open(adjustment)));
        // The flags give this header other columns than the plain ChoiceHeaderLine(), which the
        // last refusal below relies on.
        QVERIFY(std::holds_alternative<RecordFile>(
            RecordFile::Open(choice, record::ChoiceHeaderLine(false, true))));
        const auto intoAdjustment = RecordFile::Open(adjustment, record::ChoiceHeaderLine());
        QVERIFY(std::holds_alternative<std::string>(intoAdjustment));
        QVERIFY2(std::get<std::string>(intoAdjustment).find("holds the trials of adjustment") !=
                     std::string::npos,
                 std::get<std::string>(intoAdjustment).c_str());
        // If the file were wrongly accepted, std::get would throw and the test would fail here.
        const auto intoChoice = RecordFile::Open(choice, record::HeaderLine());
        QVERIFY(std::get<std::string>(intoChoice).find("holds forced-choice answers") !=
                std::string::npos);
        // The same kind with other columns keeps the general message.
        const auto undesigned = RecordFile::Open(choice, record::ChoiceHeaderLine());
        QVERIFY(std::get<std::string>(undesigned).find("not a PTalvik record file of these") !=
                std::string::npos);
        // The refused attempt must leave the file as it was: the adjustment header and one line
        // end, nothing added or replaced.
        QFile file(QString::fromStdString(adjustment));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::fromStdString(record::HeaderLine() + "\n"));
    }
};

// Starts a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(ChoiceOptionsTest)
#include "choice_options_test.moc"
