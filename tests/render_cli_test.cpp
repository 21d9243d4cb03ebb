// ptalvik-render as a command: the layout it prints, its help, and how it
// refuses bad arguments without leaving any file behind.
#include "stimulus/Geometry.h"
#include "tests/support/AddressSpaceLimit.h"
#include "tests/support/DirectoryListing.h"
#include "tests/support/Renderer.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// Lets a Layout be a column of a Qt Test data table. The macro has to stand in the global
// namespace, so it comes before the unnamed one.
Q_DECLARE_METATYPE(stimulus::Layout)

namespace {

// What one start of the renderer left behind. ExitCode stays -1 unless the program ended by itself
// in time, so a crash or a hang fails the checks for 0, for 2 and for greater than 0 alike.
struct Run {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

Run Render(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {},
           const QByteArray& input = {}) {
    QProcess process;
    if (prepare)
        prepare(process);
    StartRenderer(process, arguments);
    process.write(input);
    // Closing the channel gives the child end of file on its standard input. Without it a run with
    // "--layouts -" would wait for more lines until the timeout.
    process.closeWriteChannel();
    // A run gets 30 seconds. Past that, or after a crash, the default Run goes back with empty
    // output, and the QProcess destructor kills a child that still runs.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Keeps the figure's own order, because QJsonArray compares element by element: the same circles
// in another order count as a difference.
QJsonArray CirclesJson(const stimulus::Figure& figure) {
    QJsonArray circles;
    for (const stimulus::Circle& c : figure)
        circles.append(QJsonObject{{"X", c.X}, {"Y", c.Y}, {"R", c.R}});
    return circles;
}

} // namespace

class RenderCliTest : public QObject {
    Q_OBJECT

    // Runs a bad command in a directory with one existing file and checks
    // the one-line error, the exit code and that the directory is unchanged.
    void ExpectRefusal(QStringList arguments, const QString& message,
                       const std::function<void(QProcess&)>& prepare = {}) {
        // A fresh directory per call keeps one case's files out of the next one's listing. A
        // failed check returns from this helper alone; the test is marked failed and its caller
        // goes on.
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        // This file and the folder below are also obstacles for the cases:
        // DIR/existing.png/out.png has a file for a parent, and DIR/folder cannot be read as a
        // list or written as a picture.
        QFile existing(directory.filePath(QStringLiteral("existing.png")));
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("earlier picture") > 0);
        existing.close();
        QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("folder")));
        // The arguments are put together before the directory exists, so they write DIR for it.
        // The list is taken by value, which leaves the caller's copy with the placeholder.
        arguments.replaceInStrings(QStringLiteral("DIR"), directory.path());
        const QStringList before = DirectoryListing(directory.path());

        const Run run = Render(arguments, prepare);
        // Greater than 0 rather than not 0: the -1 of a crashed or timed-out run must not pass for
        // a refusal.
        QVERIFY2(run.ExitCode > 0, qPrintable(QString::number(run.ExitCode)));
        QCOMPARE(run.Out, QByteArray());
        QVERIFY2(run.Err.startsWith("ptalvik-render: ") && run.Err.count('\n') == 1 &&
                     run.Err.endsWith('\n'),
                 run.Err.constData());
        QVERIFY2(QString::fromLocal8Bit(run.Err).contains(message), run.Err.constData());
        QCOMPARE(DirectoryListing(directory.path()), before);
    }

  private slots:
    // The messages compared below are the English ones.
    void initTestCase() { qputenv("PTALVIK_LANGUAGE", "en"); }

    // Rows are streamed in the order of the addColumn calls. The two offsets differ where the
    // requested one would take the base radius below 1; the last column holds what the renderer
    // should report instead.
    void layoutMatchesTheGeometry_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("offset");
        QTest::addColumn<stimulus::Layout>("layout");
        QTest::addColumn<int>("offsetInForce");

        using L = stimulus::Layout;
        QTest::newRow("1000x700") << "1000x700" << 0 << L{225, 650, 350, 56, 23, 3} << 0;
        QTest::newRow("smaller") << "1000x700" << -5 << L{225, 650, 350, 56, 23, 3} << -5;
        // Base radius 72 with offset -1000 would go far below zero. The offset in force is raised
        // to -71, which leaves 72 - 71 = 1.
        QTest::newRow("below the floor")
            << "1289x870" << -1000 << L{290, 838, 435, 72, 29, 4} << -71;
        QTest::newRow("extended product below half")
            << "1310x700" << 3 << L{295, 851, 350, 74, 23, 3} << 3;
        QTest::newRow("sine decides the pixel")
            << "1600x870" << 5 << L{360, 1040, 435, 90, 29, 4} << 5;
        // Here the base radius itself is 0, so even a requested 0 is raised to 1.
        QTest::newRow("one pixel") << "1x1" << 0 << L{0, 1, 0, 0, 0, 0} << 1;
        // Both values are the largest accepted: 32768 and 1000000001 are refused in
        // badArgumentsLeaveNoFile_data. The offset comes back unchanged, so it has a floor but no
        // ceiling tied to the picture's size.
        QTest::newRow("largest") << "32767x32767" << 1000000000
                                 << L{7373, 21299, 16383, 1843, 1092, 163} << 1000000000;
    }

    void layoutMatchesTheGeometry() {
        QFETCH(QString, size);
        QFETCH(int, offset);
        QFETCH(stimulus::Layout, layout);
        QFETCH(int, offsetInForce);

        const Run run = Render({QStringLiteral("--size"), size, QStringLiteral("--offset"),
                                QString::number(offset), QStringLiteral("--layout")});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        // A failed parse yields an empty object, so the error is checked first to report broken
        // JSON as such and not as a mismatch of values.
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.Out, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

        // The whole object is compared, so a key too many fails as well as one missing. The
        // circles are computed from the table's layout by the geometry code; the left figure takes
        // the offset in force, not the requested one.
        const QJsonObject expected{
            {"LeftCenterX", layout.LeftCenterX},
            {"RightCenterX", layout.RightCenterX},
            {"CenterY", layout.CenterY},
            {"BaseRadius", layout.BaseRadius},
            {"RadiusOffset", offsetInForce},
            {"TextHeight", layout.TextHeight},
            {"PenWidth", layout.PenWidth},
            {"right", CirclesJson(stimulus::RightFigure(layout))},
            {"left", CirclesJson(stimulus::LeftFigure(layout, offsetInForce))},
        };
        QCOMPARE(json, expected);
    }

    // One start for many sizes gives, line for line, what --layout gives for
    // each size alone, from a file or from standard input.
    void layoutListMatchesOneAtATime() {
        const QStringList queries = {"1000x700 0", "1289x870 -1000", "1310x700 3",
                                     "1600x870 5", "1x1 -7",         "32767x32767 1000000000"};
        QByteArray expected;
        for (const QString& query : queries) {
            const QStringList fields = query.split(' ');
            const Run one = Render({QStringLiteral("--size"), fields[0], QStringLiteral("--offset"),
                                    fields[1], QStringLiteral("--layout")});
            QCOMPARE(one.ExitCode, 0);
            // The output of --layout may span several lines, but a list answers with one line per
            // size. Dropping the newlines and adding one back gives that line; the copy is needed
            // because replace changes the array in place.
            expected += QByteArray(one.Out).replace('\n', "") + '\n';
        }
        const QByteArray list = queries.join('\n').toUtf8() + '\n';
        QTemporaryDir directory;
        QFile file(directory.filePath(QStringLiteral("sizes")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(list) == list.size());
        file.close();

        // A lone "-" as the file name means standard input, so the second run gets the same bytes
        // through the pipe.
        for (const Run& run :
             {Render({QStringLiteral("--layouts"), file.fileName()}),
              Render({QStringLiteral("--layouts"), QStringLiteral("-")}, {}, list)}) {
            QCOMPARE(run.ExitCode, 0);
            QCOMPARE(run.Err, QByteArray());
            QCOMPARE(run.Out, expected);
        }
    }

    // Nothing is printed when any line is bad, however many good ones came
    // before it; the message names the line.
    void badLayoutListPrintsNothing_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad size") << QByteArray("10x10 0\n10y10 0\n")
                                  << "line 2: --size must be WxH in whole pixels, not '10y10'";
        QTest::newRow("offset out of range") << QByteArray("10x10 0\n20x20 1000000001\n")
                                             << "line 2: --offset 1000000001 is out of range";
        QTest::newRow("no offset") << QByteArray("10x10\n") << "line 1: not \"WxH N\"";
        QTest::newRow("two spaces") << QByteArray("10x10  0\n") << "line 1: not \"WxH N\"";
        QTest::newRow("blank line") << QByteArray("10x10 0\n\n20x20 0") << "line 2: not \"WxH N\"";
        // The carriage return is not taken as part of the line's end: the offset field is "0\r",
        // which fails as a number.
        QTest::newRow("carriage return")
            << QByteArray("10x10 0\r\n") << "line 1: --offset must be a whole number";
    }

    void badLayoutListPrintsNothing() {
        QFETCH(QByteArray, list);
        QFETCH(QString, message);
        const Run run = Render({QStringLiteral("--layouts"), QStringLiteral("-")}, {}, list);
        QCOMPARE(run.ExitCode, 2);
        QCOMPARE(run.Out, QByteArray());
        QVERIFY2(run.Err.startsWith("ptalvik-render: ") && run.Err.count('\n') == 1,
                 run.Err.constData());
        QVERIFY2(QString::fromLocal8Bit(run.Err).contains(message), run.Err.constData());
    }

    void helpSaysHowToUseIt() {
        const Run run = Render({QStringLiteral("--help")});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        for (const char* option : {"--size WxH", "--offset N", "--ppi P", "-o FILE.png", "--layout",
                                   "--layouts FILE", "--version"})
            QVERIFY2(run.Out.contains(option), option);
    }

    // Answers alone, and like --help in place of whatever else was asked.
    void versionNamesTheProjectVersion_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("alone") << QStringList{QStringLiteral("--version")};
        QTest::newRow("with a layout request")
            << QStringLiteral("--size 10x10 --offset 0 --layout --version").split(' ');
    }

    void versionNamesTheProjectVersion() {
        QFETCH(QStringList, arguments);
        const Run run = Render(arguments);
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Out, QByteArray("ptalvik-render " PTALVIK_VERSION "\n"));
    }

    void badArgumentsLeaveNoFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        auto args = [](std::initializer_list<const char*> list) {
            QStringList result;
            for (const char* a : list)
                result << QString::fromUtf8(a);
            return result;
        };
        QTest::newRow("nothing") << QStringList() << "--size WxH is required";
        // Rows that name an output mostly use DIR/out.png, which does not exist beforehand, so a
        // picture written despite the error shows in the listing.
        QTest::newRow("no size") << args({"--offset", "0", "-o", "DIR/out.png"})
                                 << "--size WxH is required";
        QTest::newRow("no offset")
            << args({"--size", "10x10", "-o", "DIR/out.png"}) << "--offset N is required";
        QTest::newRow("no output")
            << args({"--size", "10x10", "--offset", "0"}) << "either -o FILE.png or --layout";
        QTest::newRow("both outputs")
            << args({"--size", "10x10", "--offset", "0", "--layout", "-o", "DIR/out.png"})
            << "either -o FILE.png or --layout";
        QTest::newRow("empty file name")
            << args({"--size", "10x10", "--offset", "0", "-o", ""}) << "-o needs a file name";
        QTest::newRow("option without its value")
            << args({"--size", "10x10", "--offset"}) << "Missing value after '--offset'";
        QTest::newRow("size given twice")
            << args({"--size", "10x10", "--size", "20x20", "--offset", "0", "-o", "DIR/out.png"})
            << "--size given more than once";
        QTest::newRow("version given twice")
            << args({"--version", "--version"}) << "--version given more than once";
        QTest::newRow("unknown option")
            << args({"--size", "10x10", "--offset", "0", "--colour", "red", "-o", "DIR/out.png"})
            << "Unknown option 'colour'";
        QTest::newRow("a list with a size")
            << args({"--layouts", "-", "--size", "10x10"}) << "--layouts takes no other option";
        QTest::newRow("a list and one layout")
            << args({"--layout", "--layouts", "-"}) << "--layouts takes no other option";
        QTest::newRow("missing list") << args({"--layouts", "DIR/sizes"}) << "cannot read";
        QTest::newRow("list is a folder") << args({"--layouts", "DIR/folder"}) << "cannot read";
        QTest::newRow("stray argument")
            << args({"--size", "10x10", "--offset", "0", "-o", "DIR/out.png", "DIR/more.png"})
            << "unexpected argument";

        // Pairs of a size and a part of its message. 32768 is one past the largest side accepted,
        // and 99999999999999999999 does not fit in 64 bits, yet must be called too large and not
        // malformed.
        const char* const badSizes[][2] = {
            {"ten", "--size must be WxH"},  {"100x", "--size must be WxH"},
            {"-5x5", "--size must be WxH"}, {"10 x10", "--size must be WxH"},
            {"0x10", "at least 1x1"},       {"10x0", "at least 1x1"},
            {"32768x10", "too large"},      {"10x99999999999999999999", "too large"},
        };
        for (const auto& [size, message] : badSizes)
            QTest::addRow("size %s", size)
                << args({"--size", size, "--offset", "0", "-o", "DIR/out.png"}) << message;

        // 1000000001 is one past the limit, and -99999999999 does not fit in 32 bits but is still
        // reported as out of range. Hexadecimal does not count as a whole number here.
        const char* const badOffsets[][2] = {
            {"five", "whole number"},       {"1.5", "whole number"},
            {"", "whole number"},           {"0x10", "whole number"},
            {"1000000001", "out of range"}, {"-99999999999", "out of range"},
        };
        for (const auto& [offset, message] : badOffsets)
            QTest::addRow("offset '%s'", offset)
                << args({"--size", "10x10", "--offset", offset, "-o", "DIR/out.png"}) << message;

        // 23 and 961 lie just outside the range; the others are not plain whole numbers, "96.0"
        // included.
        for (const char* ppi : {"23", "961", "96.0", "", "ninety"})
            QTest::addRow("ppi '%s'", ppi)
                << args({"--size", "10x10", "--offset", "0", "--ppi", ppi, "-o", "DIR/out.png"})
                << "--ppi must be a whole number from 24 to 960";

        // Four ways for a write to fail with valid arguments: a parent folder that does not exist,
        // a parent that is a file, a target that is a folder, and a place in /proc, where Linux
        // lets no one create files.
        const char* const unwritable[] = {"DIR/missing/out.png", "DIR/existing.png/out.png",
                                          "DIR/folder", "/proc/out.png"};
        for (const char* path : unwritable)
            QTest::addRow("write to %s", path)
                << args({"--size", "10x10", "--offset", "0", "-o", path}) << "cannot write";
    }

    void badArgumentsLeaveNoFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        ExpectRefusal(arguments, message);
    }

    // A design's condition: its own figures, the adjustable one on the
    // right where the reference stands on the left.
    void designedConditionLayout() {
        QTemporaryDir directory;
        QFile design(directory.filePath(QStringLiteral("design.csv")));
        QVERIFY(design.open(QIODevice::WriteOnly));
        // The two conditions differ in every column, so reading the wrong row cannot pass.
        // "swapped" comes second, which also rules out simply taking the first.
        design.write("condition,reference_side,reference_ring_count,adjustable_ring_count,"
                     "base_radius_factor\nplain,right,6,6,0.5\nswapped,left,4,0,0.4\n");
        design.close();
        const Run run = Render(
            {QStringLiteral("--size"), QStringLiteral("1000x700"), QStringLiteral("--offset"),
             QStringLiteral("-3"), QStringLiteral("--design"), design.fileName(),
             QStringLiteral("--condition"), QStringLiteral("swapped"), QStringLiteral("--layout")});
        QCOMPARE(run.ExitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.Out).object();
        stimulus::FigureDescription figure = stimulus::DefaultFigure();
        figure.ReferenceSide = stimulus::Side::Left;
        figure.ReferenceRingCount = 4;
        figure.AdjustableRingCount = 0;
        figure.BaseRadiusFactor = *stimulus::ReadFactor("0.4");
        const stimulus::Layout layout = stimulus::ComputeLayout(figure, 1000, 700);
        // A literal, so that a factor ignored on both sides would be noticed:
        // layoutMatchesTheGeometry_data has 56 for the same 1000x700 without a design.
        QCOMPARE(json[QStringLiteral("BaseRadius")].toInt(), 45);
        QCOMPARE(json[QStringLiteral("right")].toArray(),
                 CirclesJson(stimulus::AdjustableFigure(figure, layout, -3)));
        QCOMPARE(json[QStringLiteral("left")].toArray(),
                 CirclesJson(stimulus::ReferenceFigure(figure, layout)));
        // One circle more than there are rings: 4 rings give 5 circles, and 0 rings give 1.
        QCOMPARE(json[QStringLiteral("left")].toArray().size(), 5);
        QCOMPARE(json[QStringLiteral("right")].toArray().size(), 1);
    }

    void designRefusalsLeaveNoFile() {
        QTemporaryDir designs;
        const auto write = [&designs](const char* name, const char* text) {
            QFile file(designs.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) > 0);
        };
        write("good.csv", "condition,reference_side\nleft,left\n");
        write("bad.csv", "condition\nA\nA\n");
        const QString good = designs.filePath(QStringLiteral("good.csv"));
        const QString bad = designs.filePath(QStringLiteral("bad.csv"));
        // A complete drawing command by itself, so what is refused is the design part appended to
        // it. ExpectRefusal fills in DIR.
        const QStringList drawing = {QStringLiteral("--size"),   QStringLiteral("10x10"),
                                     QStringLiteral("--offset"), QStringLiteral("0"),
                                     QStringLiteral("-o"),       QStringLiteral("DIR/out.png")};
        // Either option alone gives the same message. The file none.csv is never written, which
        // makes it the unreadable design.
        const std::pair<QStringList, QString> cases[] = {
            {{QStringLiteral("--design"), good}, QStringLiteral("--design and --condition go")},
            {{QStringLiteral("--condition"), QStringLiteral("left")},
             QStringLiteral("--design and --condition go")},
            {{QStringLiteral("--design"), good, QStringLiteral("--condition"),
              QStringLiteral("right")},
             QStringLiteral("has no condition 'right'; its conditions are left")},
            {{QStringLiteral("--design"), bad, QStringLiteral("--condition"), QStringLiteral("A")},
             bad + QStringLiteral(":3:1: condition A names an earlier condition too")},
            {{QStringLiteral("--design"), designs.filePath(QStringLiteral("none.csv")),
              QStringLiteral("--condition"), QStringLiteral("A")},
             QStringLiteral("cannot read the design")},
        };
        for (const auto& [arguments, message] : cases)
            ExpectRefusal(drawing + arguments, message);
    }

    // The arguments are valid, as 32767 is an accepted side, so the refusal has to come from the
    // allocation. The limit is set through the prepare hook, before the child starts. The target
    // is the earlier picture, which must outlive the failed attempt.
    void tooLargeToAllocateLeavesNoFile() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer needs more address space than the limit leaves");
#endif
#ifdef PTALVIK_EMULATOR
        QSKIP("qemu-user keeps a program's address-space limit to itself");
#endif
        if (!CanLimitAddressSpace())
            QSKIP("no address-space limit for a child on this system");
        // 32767 x 32767 needs 4 GiB for the canvas alone; give it 1 GiB.
        ExpectRefusal({QStringLiteral("--size"), QStringLiteral("32767x32767"),
                       QStringLiteral("--offset"), QStringLiteral("0"), QStringLiteral("-o"),
                       QStringLiteral("DIR/existing.png")},
                      QStringLiteral("too large to allocate"),
                      [](QProcess& process) { LimitAddressSpace(process, qint64(1) << 30); });
    }

    void writesAWholePngReplacingAnOldOne() {
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("scene.png"));
        QFile old(path);
        // Not a PNG, so if this text were left in place, the image read back would be empty and
        // not 64x48.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier picture") > 0);
        old.close();
        const Run run =
            Render({QStringLiteral("--size"), QStringLiteral("64x48"), QStringLiteral("--offset"),
                    QStringLiteral("0"), QStringLiteral("-o"), path});
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(QImage(path, "png").size(), QSize(64, 48));
        // A temporary file left beside the picture would appear here, unless it is hidden, since
        // QDir::Files alone does not list those.
        QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{"scene.png"});
    }
};

// Starts a QCoreApplication, so no display is needed. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(RenderCliTest)
#include "render_cli_test.moc"
