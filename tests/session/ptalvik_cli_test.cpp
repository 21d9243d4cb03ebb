// ptalvik's command line: --help, --version, every way it refuses bad input
// (one line on stderr, exit code 2, no window, no file created or changed),
// and that without options it writes no file.
#include "tests/support/DirectoryListing.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// What one run of the program left behind. The exit code of -1 stays when the run had to be
// killed, and matches neither the 0 nor the 2 that the tests expect.
struct Run {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// `%D` in an argument stands for `directory`.
Run Ptalvik(QStringList arguments, const QString& directory) {
    // The list is a copy, so the test's own arguments keep their `%D`. Replacing it inside
    // arguments already split keeps a directory with spaces in its path in one piece.
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("%D"), directory);
    QProcess process;
    // A file written under a relative name would land in the directory whose listing the tests
    // compare.
    process.setWorkingDirectory(directory);
    process.start(QStringLiteral(PTALVIK), arguments);
    // A refusal, --help and --version end by themselves, so ten seconds without an exit count as a
    // failure to stop.
    if (!process.waitForFinished(10000)) {
        process.kill(); // a window was started
        process.waitForFinished();
        return {};
    }
    // The arguments go to the process as a list, with no shell between, so quotes and other
    // special characters arrive as written.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// QVERIFY returns from this helper alone: a failed open marks the test as failed, but the caller
// carries on. The file is closed, and its contents flushed, when `file` goes out of scope.
void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The 20 columns of a plain record, in order. The fixtures are cut from this one text, so a change
// of columns has to be made here and in the row of earlier.csv.
const QByteArray kHeader =
    "participant,session,trial,practice,started_at,response_ms,start_offset,final_offset,"
    "left_diameter_px,right_diameter_px,presses_smaller,presses_larger,presses_refused,"
    "client_width,client_height,screen_dpi,mm_per_px,platform,seed,version\n";

} // namespace

// Runs the built program as a child process and judges it by exit code, output and the files
// around it. The fixture folder is made once and shared, so a run that changed it would also
// disturb the cases after it.
class PtalvikCliTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void helpAndVersion();
    void noOptionsWritesNoFile();

  private:
    QTemporaryDir files_;
};

// Qt Test calls this once before the other tests. The environment set here is inherited by the
// child processes, so it has to come before the first run.
void PtalvikCliTest::initTestCase() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The messages compared below are the English ones.
    qputenv("PTALVIK_LANGUAGE", "en");
    QVERIFY(files_.isValid());
    const QString d = files_.path();
    // A valid record with one row, 20 cells under 20 columns. It is refused below just when the
    // options ask for further columns.
    Write(d + "/earlier.csv", kHeader + "P01,,1,0,2026-01-01T00:00:00.000Z,900,0,0,100,100,0,0,"
                                        "0,800,600,96,,offscreen,,1.0\n");
    Write(d + "/foreign.csv", "name,score\nann,3\n");
    // The same columns but the last: a record of another column set.
    Write(d + "/other_columns.csv", kHeader.left(kHeader.lastIndexOf(",version")) + "\n");
    // The right columns behind the three bytes of a UTF-8 byte order mark, so the file does not
    // begin with the header itself.
    Write(d + "/bom.csv", "\xef\xbb\xbf" + kHeader);
    Write(d + "/design.csv", "condition,reference_ring_count\ncontrol,0\nrings,6\n");
    Write(d + "/bad_design.csv", "condition,reference_ring_count\ncontrol,9\n");
    QVERIFY(QDir(d).mkdir(QStringLiteral("folder.csv")));
}

namespace {

// A run that would start a recorded session, to add a fault to.
const QString ok = QStringLiteral("--record %D/new.csv --participant P01");

// Splitting at spaces means that no argument here can hold one, and that an empty value has to be
// written as `--record=`. The `%D` in arguments and message is still unfilled, as the folder is
// known to the test object and not to this function.
void Row(const char* name, const QString& arguments, const char* message) {
    QTest::newRow(name) << arguments.split(QLatin1Char(' ')) << QString::fromUtf8(message);
}

// Options unknown, without their value, given twice or without their pair.
void OptionRows() {
    const auto row = Row;
    row("unknown option", ok + " --colour red", "unknown option '--colour'");
    row("unknown short option", "-x", "unknown option '-x'");
    row("a toolkit option", "-platform xcb", "unknown option '-platform'");
    row("stray argument", ok + " extra.csv", "unexpected argument 'extra.csv'");
    // A value may be missing in two ways: the line ends, or another option stands in its place. An
    // option's name must not be swallowed as a file name.
    row("missing value at the end", "--participant P01 --record", "--record needs a value");
    row("missing value before an option", "--record --participant P01", "--record needs a value");
    row("empty file name", "--record= --participant P01", "--record needs a file name");
    row("given twice", ok + " --trials 3 --trials 4", "--trials given more than once");
    row("value to a flag", "--help=yes", "--help takes no value");
    row("participant without record", "--participant P01", "--participant needs --record");
    row("record without participant", "--record %D/new.csv", "--record needs --participant");
    row("session without record", "--session S1", "--session needs --record");
    row("trials without record", "--trials 3", "--trials needs --record");
    row("practice without record", "--practice 1", "--practice needs --record");
    row("start without record", "--start random", "--start needs --record");
    row("seed without start", ok + " --seed 7", "--seed needs --start random");
    // A complete designed session, so that the option added to it is the one fault. The design
    // sets the trials itself, which is why --trials and --start clash with it.
    const QString designed = ok + " --design %D/design.csv";
    row("design without record", "--design %D/design.csv", "--design needs --record");
    row("trials beside design", designed + " --trials 3", "--trials cannot go with --design");
    row("start beside design", designed + " --start random", "--start cannot go with --design");
    row("repeat without design", ok + " --repeat 2", "--repeat needs --design DESIGN.csv");
    row("viewing distance without record", "--viewing-distance-cm 57",
        "--viewing-distance-cm needs --record");
}

// Labels, counts and seeds not of their form; files refused.
void ValueRows() {
    const auto row = Row;
    // The beginning of the message is enough, since refusals() looks for the text anywhere in the
    // line.
    const char* badLabel = "--participant must be 1 to 64 letters, digits";
    row("formula =", "--record %D/new.csv --participant =1+2", badLabel);
    row("formula +", "--record %D/new.csv --participant +A1", badLabel);
    row("formula @", "--record %D/new.csv --participant @SUM", badLabel);
    // Joined by an equals sign, because a separate word with a leading dash could be taken for an
    // option. The negative numbers below are written the same way.
    row("formula -", "--record %D/new.csv --participant=-A1", badLabel);
    row("empty label", "--record %D/new.csv --participant=", badLabel);
    row("dot first", "--record %D/new.csv --participant .P", badLabel);
    // One character over the limit of 64.
    row("65 characters", "--record %D/new.csv --participant " + QString(65, QLatin1Char('a')),
        badLabel);
    row("comma", "--record %D/new.csv --participant a,b", badLabel);
    row("path", "--record %D/new.csv --participant ../x", badLabel);
    row("colon", "--record %D/new.csv --participant a:b", badLabel);
    row("bad session", ok + " --session s\"1", "--session must be 1 to 64 letters");
    // Leaves out the option's name, so that it fits both --trials and --practice.
    const char* notCount = "must be a whole number of 1 or more";
    row("trials 0", ok + " --trials 0", notCount);
    row("trials negative", ok + " --trials=-2", notCount);
    row("trials fraction", ok + " --trials 1.5", notCount);
    row("trials word", ok + " --trials many", notCount);
    // More than 32 bits can hold: it must be refused, not wrapped round to some other count.
    row("trials too many", ok + " --trials 99999999999", notCount);
    row("practice 0", ok + " --trials 3 --practice 0", notCount);
    row("practice not a number", ok + " --practice x", notCount);
    // Equal is refused as well as greater: with 3 trials, at most 2 can be practice.
    row("practice = trials", ok + " --trials 3 --practice 3",
        "--practice 3 must be below --trials 3");
    row("practice > trials", ok + " --trials 3 --practice 5",
        "--practice 5 must be below --trials 3");
    row("start other", ok + " --start fixed", "--start must be 'random', not 'fixed'");
    // The upper end is 2^32 - 1, the largest unsigned 32-bit number; 4294967296 below is the first
    // one past it.
    const char* notSeed = "--seed must be a whole number from 0 to 4294967295";
    row("seed word", ok + " --start random --seed abc", notSeed);
    row("seed negative", ok + " --start random --seed=-1", notSeed);
    row("seed too large", ok + " --start random --seed 4294967296", notSeed);
    row("seed exponent", ok + " --start random --seed 1e3", notSeed);
    row("directory", "--record %D/folder.csv --participant P01", "folder.csv is a directory");
    // The cause is in the system's words, which differ between systems.
    row("no such folder", "--record %D/none/new.csv --participant P01",
        "cannot open %D/none/new.csv for appending: ");
    const char* foreign = "is not a PTalvik record file of these columns";
    row("foreign header", "--record %D/foreign.csv --participant P01", foreign);
    row("other column set", "--record %D/other_columns.csv --participant P01", foreign);
    row("header after a BOM", "--record %D/bom.csv --participant P01", foreign);
    // The record is sound, but a session with a design expects other columns than the plain header
    // holds. Appending would put rows under a header that does not describe them. The viewing
    // distance below is the same case.
    row("a design into a plain record",
        "--record %D/earlier.csv --participant P01 --design %D/design.csv", foreign);
    row("a viewing distance into a plain record",
        "--record %D/earlier.csv --participant P01 --viewing-distance-cm 57", foreign);
    row("bad design", ok + " --design %D/bad_design.csv",
        "%D/bad_design.csv:2:9: reference_ring_count must be a whole number from 0 to 8");
    row("no design file", ok + " --design %D/none.csv", "cannot read the design %D/none.csv");
    row("repeat 0", ok + " --design %D/design.csv --repeat 0",
        "--repeat must be a whole number from 1 to 1000");
    row("viewing distance word", ok + " --viewing-distance-cm far",
        "--viewing-distance-cm must be a number of centimetres");
    row("screen width 0", ok + " --screen-width-mm 0", "--screen-width-mm must be a number");
    // What a shortcut fixes in the dialog is checked before any window.
    row("dialog: a formula for a participant", "--session-dialog --participant =1+1", badLabel);
    row("dialog: trials 0", "--session-dialog --trials 0", notCount);
    row("dialog: practice not below trials", "--session-dialog --trials 2 --practice 2",
        "--practice 2 must be below --trials 2");
    row("dialog: trials beside a design", "--session-dialog --design %D/design.csv --trials 3",
        "--trials cannot go with --design");
    row("dialog: an empty folder", "--session-dialog --record=", "--record needs a file name");
    row("dialog: a value", "--session-dialog=yes", "--session-dialog takes no value");
}

} // namespace

void PtalvikCliTest::refusals_data() {
    // Qt Test needs the columns before the first row, and the rows stream their values in this
    // order and in these types.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    OptionRows();
    ValueRows();
}

void PtalvikCliTest::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QString d = files_.path();
    // Taken before the run and compared after it, so a record file made before the fault was found
    // would show, even with the right message and exit code.
    const QStringList before = DirectoryListing(d);
    const Run run = Ptalvik(arguments, d);
    // A run that opened a window comes back as -1 and fails here.
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Out, QByteArray());
    // The prefix, a line end at the close and no other line end: together they make it exactly one
    // line.
    QVERIFY2(run.Err.startsWith("ptalvik: ") && run.Err.endsWith('\n') && run.Err.count('\n') == 1,
             run.Err.constData());
    // The program prints the real path, so the expected text gets the same folder as the arguments
    // did.
    message.replace(QStringLiteral("%D"), d);
    QVERIFY2(QString::fromUtf8(run.Err).contains(message), run.Err.constData());
    QCOMPARE(DirectoryListing(d), before);
}

void PtalvikCliTest::helpAndVersion() {
    const QString d = files_.path();
    const QStringList before = DirectoryListing(d);
    const Run help = Ptalvik({QStringLiteral("--help")}, d);
    QCOMPARE(help.ExitCode, 0);
    QVERIFY(help.Out.startsWith("Usage: ptalvik\n"));
    // Looks for the names alone, so the wording of the help can change freely.
    for (const char* option : {"--record", "--participant", "--session", "--trials", "--practice",
                               "--start random", "--seed", "--version"})
        QVERIFY2(help.Out.contains(option), option);
    QCOMPARE(help.Err, QByteArray());
    // Whatever else the line holds, even something wrong.
    QCOMPARE(Ptalvik({QStringLiteral("--trials"), QStringLiteral("0"), QStringLiteral("-h")}, d)
                 .ExitCode,
             0);
    const Run version = Ptalvik({QStringLiteral("--version")}, d);
    QCOMPARE(version.ExitCode, 0);
    // The adjacent literals are joined at compile time, so PTALVIK_VERSION has to be defined as a
    // quoted string.
    QCOMPARE(version.Out, QByteArray("ptalvik " PTALVIK_VERSION "\n"));
    QCOMPARE(version.Err, QByteArray());
    QCOMPARE(DirectoryListing(d), before);
}

// The window alone: it prints nothing and leaves no file in the working
// directory, the home directory or the configuration and cache folders.
void PtalvikCliTest::noOptionsWritesNoFile() {
    // The runtime folder is kept apart from the home folder, so what the platform may put there
    // does not count as a file left by the program.
    QTemporaryDir home, runtime;
    QVERIFY(home.isValid() && runtime.isValid());
    // Starts from this process's environment, so the offscreen platform and the English messages
    // set in initTestCase() still hold.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Without the XDG variables these folders fall back to places under HOME, where the listing
    // sees them. Left set, they could lead a stray file out of sight.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "TMPDIR"})
        environment.remove(QString::fromLatin1(name));
    // A failed check below returns at once; QProcess's destructor then kills a child that is still
    // running.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.start(QStringLiteral(PTALVIK), {});
    QVERIFY(process.waitForStarted());
    // Here the timeout is the success: an exit within three seconds would mean that the program
    // did not stay open.
    QVERIFY(!process.waitForFinished(3000)); // the window is up and waiting
    // Looked at while the program runs and again after it has ended, so that a file written at
    // closing is caught as well.
    QCOMPARE(DirectoryListing(home.path()), QStringList());
    // On Windows terminate() asks the windows to close, and the offscreen
    // platform has none: there it takes kill().
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        QVERIFY(process.waitForFinished(10000));
    }
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // The offscreen platform's own note is all there is.
    const QByteArray notes = process.readAllStandardError();
    // Silence passes, and so does this one line on its own; anything more or different fails.
    QCOMPARE(notes, notes.isEmpty()
                        ? QByteArray()
                        : QByteArray("This plugin does not support propagateSizeHints()\n"));
    QCOMPARE(DirectoryListing(home.path()), QStringList());
}

// The windows belong to the child processes, so the test itself gets by with a core application
// and needs no display.
QTEST_GUILESS_MAIN(PtalvikCliTest)
#include "ptalvik_cli_test.moc"
