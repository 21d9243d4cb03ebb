// The session dialog offscreen: each field checked as it is typed, by the
// command line's rules; Start only when all hold; the fields a shortcut
// fixes; the record file's name, an existing one appended to and kept byte
// for byte, a folder that cannot be made, two dialogs on one folder; the
// answers remembered for the next run, the session counted up.
#include "lab/session/DialogSession.h"
#include "lab/session/RecordName.h"
#include "lab/session/SessionDialog.h"
#include "session/ChoiceSession.h"
#include "session/RecordColumns.h"
#include "session/RecordedSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using lab::SessionDialog;

namespace {

// A fixed clock makes record names predictable: 15:30:12 on 3 January 2027 becomes 2027-01-03_1530
// in a name, the seconds dropped.
const QDateTime kNow(QDate(2027, 1, 3), QTime(15, 30, 12));

// A file that cannot be opened reads as "(no file)", so a missing record never compares equal to
// an empty one and the failure text says what happened.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// WriteOnly empties a file that is there already. The folder must exist beforehand. A failed
// QVERIFY marks the test as failed but returns only from this helper, so the calling test goes on.
void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A dialog on settings of the test's own, its clock at kNow.
struct Dialog {
    // The settings are held by the test and must outlive the dialog. An empty request means that
    // no field is fixed by a shortcut.
    explicit Dialog(QSettings& settings, session::DialogRequest request = {})
        : Window(request, settings, [] { return kNow; }) {
        // Shown at once, because the tests read isVisible() and the focus widget, and no child
        // counts as visible while its window is hidden.
        Window.show();
    }
    // Fields are found by object name, "trials" giving "trialsEdit". An unknown name gives null,
    // which the callers use unchecked, so a renamed widget must be renamed here too.
    QLineEdit* Edit(const char* field) {
        return Window.findChild<QLineEdit*>(QLatin1String(field) + QLatin1String("Edit"));
    }
    // A hidden label counts as no message, whatever text it still holds. isVisible() is also false
    // when a parent is hidden, so a message inside a hidden group reads as empty.
    QString Message(const char* field) {
        auto* message = Window.findChild<QLabel*>(QLatin1String(field) + QLatin1String("Message"));
        return message->isVisible() ? message->text() : QString();
    }
    // Typed as a person types, key by key, over what the field held.
    void Type(const char* field, const QString& text) {
        // Keys are sent straight to the field, so typing here does not move the keyboard focus. An
        // empty text just clears the field, since the Delete comes first.
        QLineEdit* edit = Edit(field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // One key event for each UTF-16 unit, so the field passes through every shorter text on
        // the way: "57.5" is "5", "57" and "57." before it is whole.
        for (const QChar c : text) // Qt Test's own typing knows ASCII only
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QPushButton* Start() { return Window.findChild<QPushButton*>(QStringLiteral("startButton")); }
    QCheckBox* Random() { return Window.findChild<QCheckBox*>(QStringLiteral("randomCheck")); }
    QComboBox* Procedure() {
        return Window.findChild<QComboBox*>(QStringLiteral("procedureCombo"));
    }
    // The procedure chosen as with the keyboard: from the first item down.
    void Choose(int procedure) {
        // The index counts from 0: adjustment, constant, staircase, psi. Home first makes the
        // result independent of the procedure remembered from an earlier dialog. The focus stays
        // on the box afterwards, so a later PressEnter goes through it.
        QComboBox* box = Procedure();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < procedure; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }
    // Enter, as on the keyboard: the default button, Start.
    void PressEnter() { QTest::keyClick(Window.focusWidget(), Qt::Key_Return); }

    // Held by value, so leaving a test's inner block destroys the dialog. Several tests use that
    // to close one dialog before they open the next on the same settings.
    SessionDialog Window;
};

} // namespace

// Each test drives a real dialog through its widgets and then looks at the messages, at
// TakeStarted() and at the files on disk. Qt Test calls init() before each test and each data row,
// so every one begins with a new temporary folder and new settings; a slot ending in _data
// supplies the rows of the test it is named after.
class SessionDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // A failure in here makes Qt Test skip the test body, so the tests can use dir_ and settings_
    // without checking them.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // An INI file inside the temporary folder keeps the tests away from the settings of
        // whoever runs them.
        settings_ = std::make_unique<QSettings>(dir_->filePath(QStringLiteral("settings.ini")),
                                                QSettings::IniFormat);
        // The folder is given as if remembered from an earlier run, because an empty one blocks
        // Start. Only the setting is written: the folder itself does not exist until a test or the
        // dialog makes it.
        settings_->setValue(QStringLiteral("SessionDialog/folder"), Folder());
        // Two valid conditions beside a file whose ring count of 9 is one above the largest
        // allowed, 8.
        Write(dir_->filePath(QStringLiteral("design.csv")),
              "condition,reference_ring_count\ncontrol,0\nrings,6\n");
        Write(dir_->filePath(QStringLiteral("bad_design.csv")),
              "condition,reference_ring_count\ncontrol,9\n");
    }

    // A field's text, the message under it (empty: none), and whether Start
    // may go, beside a valid participant.
    void fieldChecks_data() {
        // The column names and types must match the QFETCH lines of fieldChecks, which looks them
        // up by name when it runs.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("startable");
        // The message is the beginning of the expected text, not all of it, so a row may leave out
        // the tail of a long one.
        const auto row = [](const char* name, const char* field, const QString& typed,
                            const char* message, bool startable) {
            QTest::newRow(name) << field << typed << QString::fromUtf8(message) << startable;
        };
        const char* label = "Must be 1 to 64 letters, digits, '-', '_' or '.'";
        row("kanji", "participant", QStringLiteral("山田"), "", true);
        row("hiragana", "participant", QStringLiteral("たなか"), "", true);
        row("formula", "participant", "=1+1", label, false);
        row("path", "participant", "a/b", label, false);
        row("backslash", "participant", "a\\b", label, false);
        row("colon", "participant", "a:b", label, false);
        // Nothing typed is not reported as a mistake, yet Start stays off. The session below
        // differs: it may be left empty and Start still goes.
        row("not typed yet", "participant", "", "", false);
        row("session with a slash", "session", "A/2", "Must be 1 to 64", false);
        row("session left empty", "session", "", "", true);
        row("trials 0", "trials", "0", "Must be a whole number of 1 or more, not '0'", false);
        row("trials word", "trials", "ten", "Must be a whole number", false);
        row("trials 3", "trials", "3", "", true);
        row("viewing distance 0", "distance", "0", "Must be a number of centimetres", false);
        row("viewing distance 57.5", "distance", "57.5", "", true);
        row("screen width word", "width", "wide", "Must be a number of millimetres", false);
        // %D stands for the temporary folder. Qt Test collects the rows before it calls init() for
        // them, so the real path is not known here and fieldChecks puts it in.
        row("no design file", "design", "%D/none.csv", "cannot read the design %D/none.csv", false);
        row("a design with an error", "design", "%D/bad_design.csv",
            "%D/bad_design.csv:2:9: reference_ring_count must be a whole number from 0 to 8",
            false);
        row("a design", "design", "%D/design.csv", "", true);
        row("no folder", "folder", "", "Choose the folder", false);
    }
    void fieldChecks() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, startable);
        Dialog dialog(*settings_);
        // A valid participant leaves the field under test as the only thing that can hold Start
        // back. When that field is the participant itself, the row's own text is the whole input.
        if (field != QLatin1String("participant"))
            dialog.Type("participant", QStringLiteral("P01"));
        dialog.Type(qPrintable(field), typed.replace(QStringLiteral("%D"), dir_->path()));
        message.replace(QStringLiteral("%D"), dir_->path());
        const QString shown = dialog.Message(qPrintable(field));
        // The empty case needs a branch of its own: every text starts with an empty one, so
        // startsWith alone would let an unexpected message pass.
        QVERIFY2(message.isEmpty() ? shown.isEmpty() : shown.startsWith(message),
                 qPrintable(shown));
        QCOMPARE(dialog.Start()->isEnabled(), startable);
    }

    // Fields that depend on each other: practice below trials, the seed only
    // with random starts, a design setting the trials and the starts.
    void pairedFields() {
        Dialog dialog(*settings_);
        dialog.Type("participant", QStringLiteral("P01"));
        dialog.Type("trials", QStringLiteral("3"));
        // Equal is already too many: 3 practice trials out of 3 would leave none to count.
        dialog.Type("practice", QStringLiteral("3"));
        QCOMPARE(dialog.Message("practice"),
                 QStringLiteral("Must be below the number of trials, 3"));
        QVERIFY(!dialog.Start()->isEnabled());
        // Only the trials change here, yet the message under practice must go, as 3 is now below
        // 4. Editing one field has to check the other again.
        dialog.Type("trials", QStringLiteral("4"));
        QCOMPARE(dialog.Message("practice"), QString());
        QVERIFY(!dialog.Edit("seed")->isEnabled());
        dialog.Random()->setChecked(true);
        QVERIFY(dialog.Edit("seed")->isEnabled());
        // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit seed can hold.
        dialog.Type("seed", QStringLiteral("4294967296"));
        QVERIFY(dialog.Message("seed").startsWith(
            QStringLiteral("Must be a whole number from 0 to 4294967295")));
        QVERIFY(!dialog.Start()->isEnabled());
        dialog.Random()->setChecked(false); // a seed not used is not checked
        QVERIFY(dialog.Start()->isEnabled());
        QVERIFY(!dialog.Edit("repeat")->isEnabled());
        // The design decides the trials and the starts, so those two close, while repeat and seed
        // open even though random starts are unchecked.
        dialog.Type("design", dir_->filePath(QStringLiteral("design.csv")));
        QVERIFY(!dialog.Edit("trials")->isEnabled() && !dialog.Random()->isEnabled());
        QVERIFY(dialog.Edit("repeat")->isEnabled() && dialog.Edit("seed")->isEnabled());
        // The field still holds the number that was too large, and the design has opened it again,
        // so a valid seed goes in before Start is tried.
        dialog.Type("seed", QStringLiteral("11"));
        // One above the limit of 1000.
        dialog.Type("repeat", QStringLiteral("1001"));
        QVERIFY(dialog.Message("repeat").startsWith(
            QStringLiteral("Must be a whole number from 1 to 1000")));
        dialog.Type("repeat", QStringLiteral("2"));
        QVERIFY(dialog.Start()->isEnabled());
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        QCOMPARE(started->Options.Repeat, 2);
        QCOMPARE(started->Options.Seed, std::optional<std::uint32_t>(11));
        // The practice count typed before the design was chosen still holds, unlike the trials,
        // whose 4 is dropped for 0.
        QCOMPARE(started->Options.Practice, 0 + 3);
        QCOMPARE(started->Options.Trials, 0); // the design sets them
        // One entry for each condition in design.csv. The repeat of 2 stays a separate option;
        // multiplied in, it would make 4.
        QCOMPARE(int(started->Design.size()), 2);
    }

    // Start gives the session the same command line would, in a file named
    // from the answers.
    void startNamesTheFile() {
        Dialog dialog(*settings_);
        // The first keys go to whatever has the focus rather than to a named field, which shows
        // that a user can begin with the participant without a click.
        QCOMPARE(dialog.Window.focusWidget(), dialog.Edit("participant"));
        QTest::keyClicks(dialog.Window.focusWidget(), QStringLiteral("P01"));
        dialog.Type("session", QStringLiteral("A"));
        dialog.Type("trials", QStringLiteral("3"));
        dialog.Type("practice", QStringLiteral("1"));
        dialog.Random()->setChecked(true);
        dialog.Type("seed", QStringLiteral("7"));
        dialog.Type("distance", QStringLiteral("57"));
        dialog.PressEnter();
        QCOMPARE(dialog.Window.result(), int(QDialog::Accepted));
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        // The dialog gives the path with the system's own separators, so the expected path is
        // converted before the two are compared.
        const QString path =
            QDir::toNativeSeparators(Folder() + QStringLiteral("/P01_A_2027-01-03_1530.csv"));
        QCOMPARE(QString::fromStdString(started->Options.RecordPath), path);
        // The expected values come from the command line's parser and are not written out again,
        // so a change to its defaults or rules moves both sides together.
        const auto line = session::ParseArguments({"--record", path.toStdString(), "--participant",
                                                   "P01", "--session", "A", "--trials", "3",
                                                   "--practice", "1", "--start", "random", "--seed",
                                                   "7", "--viewing-distance-cm", "57"});
        // std::get throws if the parser refused the line, so a mistake in the arguments cannot
        // pass as a match. The reference points into line, which has to stay alive.
        const auto& expected = std::get<session::SessionOptions>(line);
        const auto& got = started->Options;
        QCOMPARE(got.Participant, expected.Participant);
        QCOMPARE(got.Session, expected.Session);
        QCOMPARE(got.Trials, expected.Trials);
        QCOMPARE(got.Practice, expected.Practice);
        QCOMPARE(got.RandomStarts, expected.RandomStarts);
        QCOMPARE(got.Seed, expected.Seed);
        QCOMPARE(got.ViewingDistanceCm, expected.ViewingDistanceCm);
        // The header is on disk as soon as Start has succeeded, before any row is appended, and it
        // is the one that belongs to these options.
        QCOMPARE(Contents(path), QByteArray(session::RecordHeader(got).c_str()) + '\n');
    }

    // The same participant and session go on in their file, whenever the
    // first of it was made: never emptied nor replaced.
    void appendsToTheParticipantsFile() {
        // Write does not make folders, so this one has to be there first.
        QVERIFY(QDir().mkpath(Folder()));
        const QString earlier = Folder() + QStringLiteral("/P01_A_2026-12-01_0900.csv");
        const QByteArray kept =
            QByteArray(record::HeaderLine().c_str()) +
            "\nP01,A,1,0,2026-12-01T09:00:00.000Z,900,0,0,100,100,0,0,0,800,600,96,,xcb,,1.0\n";
        Write(earlier, kept);
        // Two files that must not be chosen: one of another session, and one that begins like this
        // session's but has no date and time in its name.
        Write(Folder() + QStringLiteral("/P01_B_2026-11-01_0900.csv"), kept);
        Write(Folder() + QStringLiteral("/P01_A_notes.csv"), "not a record\n");
        Dialog dialog(*settings_);
        dialog.Type("participant", QStringLiteral("P01"));
        dialog.Type("session", QStringLiteral("A"));
        // The user is told before Start that an existing file will be continued.
        QVERIFY(dialog.Window.findChild<QLabel*>(QStringLiteral("fileName"))
                    ->text()
                    .contains(QStringLiteral("P01_A_2026-12-01_0900.csv (there already")));
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        QCOMPARE(QString::fromStdString(started->Options.RecordPath),
                 QDir::toNativeSeparators(earlier));
        // Opening the file must change no byte: no second header, nothing cut off. The row
        // appended next then follows directly on what was kept.
        QCOMPARE(Contents(earlier), kept);
        // Append returns the reason for a failure, so an empty string means the row was written.
        QCOMPARE(started->File.Append("a row\n"), std::string());
        QCOMPARE(Contents(earlier), kept + "a row\n");
        // With no session the name leaves that part out. The files of sessions A and B also begin
        // with P01_, yet neither is taken for this one, so a new name comes back.
        QCOMPARE(lab::RecordFileFor(Folder(), QStringLiteral("P01"), QString(), kNow),
                 Folder() + QStringLiteral("/P01_2027-01-03_1530.csv"));
    }

    // Where the folder cannot be made (its parent is a file: refused to root
    // too) or the file not opened, Start says so and the dialog stays.
    void unwritableFolderStays() {
        Write(dir_->filePath(QStringLiteral("plain")), "a file\n");
        Dialog dialog(*settings_);
        dialog.Type("participant", QStringLiteral("P01"));
        dialog.Type("folder", dir_->filePath(QStringLiteral("plain/results")));
        // Typing a folder does not try to make it. Start therefore stays on, and the trouble shows
        // only when it is pressed.
        QVERIFY(dialog.Start()->isEnabled());
        dialog.PressEnter();
        QVERIFY(dialog.Window.isVisible());
        QVERIFY(dialog.Window.result() != QDialog::Accepted);
        QVERIFY2(dialog.Message("folder").contains(QStringLiteral("cannot be made")),
                 qPrintable(dialog.Message("folder")));
        // A refused Start leaves nothing to take, so a caller cannot run a session without a file.
        QVERIFY(!dialog.Window.TakeStarted());
        // A file of that name that is a folder: the record writer's refusal.
        QVERIFY(QDir().mkpath(Folder() + QStringLiteral("/P01_2027-01-03_1530.csv")));
        // The same dialog is used again after the refusal. The folder made above has the very name
        // that the dialog builds for P01 with no session at kNow, so opening it as a file must
        // fail.
        dialog.Type("folder", Folder());
        dialog.PressEnter();
        QVERIFY(dialog.Window.isVisible());
        QVERIFY2(dialog.Message("folder").contains(QStringLiteral("is a directory")),
                 qPrintable(dialog.Message("folder")));
        QVERIFY(!dialog.Window.TakeStarted());
    }

    // Two dialogs (two PCs) on one folder, same answers at the same minute:
    // one file, the header once, both sessions' rows.
    void twoDialogsShareOneFile() {
        // Both dialogs are open before either starts, so neither could have seen the file when it
        // opened. By the time the second presses Enter, the first has made it.
        Dialog first(*settings_);
        Dialog second(*settings_);
        for (Dialog* dialog : {&first, &second}) {
            dialog->Type("participant", QStringLiteral("P01"));
            dialog->Type("session", QStringLiteral("A"));
            dialog->PressEnter();
        }
        auto one = first.Window.TakeStarted();
        auto two = second.Window.TakeStarted();
        QVERIFY(one && two);
        QCOMPARE(one->Options.RecordPath, two->Options.RecordPath);
        // The writers take turns to show that every row goes to the file's present end. If the
        // first kept its own position after "from the first", its next row would land on the
        // second's.
        QCOMPARE(one->File.Append("from the first\n"), std::string());
        QCOMPARE(two->File.Append("from the second\n"), std::string());
        QCOMPARE(one->File.Append("the first again\n"), std::string());
        QCOMPARE(Contents(QString::fromStdString(one->Options.RecordPath)),
                 QByteArray(record::HeaderLine().c_str()) +
                     "\nfrom the first\nfrom the second\nthe first again\n");
    }

    // Every answer but the participant is there the next time, the session
    // counted up; what a shortcut fixed is not remembered as an answer.
    void answersRemembered() {
        {
            // The inner block destroys this dialog before the next one opens, so whatever the next
            // shows can only have come through the settings.
            Dialog dialog(*settings_);
            dialog.Type("participant", QStringLiteral("P01"));
            // Ends in a number with a leading zero, so the next dialog must offer S10, with the
            // width of two digits kept.
            dialog.Type("session", QStringLiteral("S09"));
            dialog.Type("trials", QStringLiteral("12"));
            dialog.Type("practice", QStringLiteral("2"));
            dialog.Random()->setChecked(true);
            dialog.Type("seed", QStringLiteral("5"));
            dialog.Type("width", QStringLiteral("344"));
            dialog.PressEnter();
            QVERIFY(dialog.Window.TakeStarted());
        }
        Dialog next(*settings_);
        // The participant alone comes back empty, so one person's rows do not go under the name of
        // the one before by oversight.
        QCOMPARE(next.Edit("participant")->text(), QString());
        QCOMPARE(next.Edit("session")->text(), QStringLiteral("S10"));
        QCOMPARE(next.Edit("folder")->text(), Folder());
        QCOMPARE(next.Edit("trials")->text(), QStringLiteral("12"));
        QCOMPARE(next.Edit("practice")->text(), QStringLiteral("2"));
        QVERIFY(next.Random()->isChecked());
        QCOMPARE(next.Edit("seed")->text(), QStringLiteral("5"));
        QCOMPARE(next.Edit("width")->text(), QStringLiteral("344"));
        // The shortcut's 20 trials differ from the remembered 12, so a fixed value that leaked
        // into the settings would show.
        session::DialogRequest fixed{{{"trials", "20"}}};
        {
            Dialog shortcut(*settings_, fixed);
            shortcut.Type("participant", QStringLiteral("P02"));
            // Typed by the user in the same dialog, so this 1 must replace the remembered 2 while
            // the trials keep their 12. That shows the answers were saved and only the fixed one
            // was left out.
            shortcut.Type("practice", QStringLiteral("1"));
            shortcut.PressEnter();
            QVERIFY(shortcut.Window.TakeStarted());
        }
        QCOMPARE(settings_->value(QStringLiteral("SessionDialog/trials")).toString(),
                 QStringLiteral("12"));
        QCOMPARE(settings_->value(QStringLiteral("SessionDialog/practice")).toString(),
                 QStringLiteral("1"));
    }

    // A teacher's shortcut: its options shown, not editable; the first field
    // left to the student has the focus.
    void fixedFields() {
        // The folder "class" does not exist yet; Start has to make it for a record path given by a
        // shortcut too.
        const QString record = dir_->filePath(QStringLiteral("class/fixed.csv"));
        session::DialogRequest request{
            {{"participant", "P07"},
             {"record", record.toStdString()},
             {"design", dir_->filePath(QStringLiteral("design.csv")).toStdString()},
             {"seed", "3"}}};
        Dialog dialog(*settings_, request);
        QCOMPARE(dialog.Edit("participant")->text(), QStringLiteral("P07"));
        // A field fixed by a shortcut is read-only, whereas a field that the procedure does not
        // use is disabled. The tests keep the two states apart.
        QVERIFY(dialog.Edit("participant")->isReadOnly());
        QVERIFY(dialog.Edit("folder")->isReadOnly() && dialog.Edit("design")->isReadOnly());
        QVERIFY(dialog.Edit("seed")->isReadOnly() && !dialog.Edit("session")->isReadOnly());
        // A given record path fixes the folder field as well, which shows the path without its
        // file name.
        QCOMPARE(dialog.Edit("folder")->text(), dir_->filePath(QStringLiteral("class")));
        // The browse buttons must be off too, or they would offer another way to change a path
        // that is fixed.
        QVERIFY(
            !dialog.Window.findChild<QPushButton*>(QStringLiteral("folderBrowse"))->isEnabled());
        QVERIFY(
            !dialog.Window.findChild<QPushButton*>(QStringLiteral("designBrowse"))->isEnabled());
        // The participant is filled in and fixed, so the focus moves on to the session.
        QCOMPARE(dialog.Window.focusWidget(), dialog.Edit("session"));
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        // Compared without converting the separators: a given path is passed on unchanged, while a
        // name the dialog makes is in the system's form.
        QCOMPARE(QString::fromStdString(started->Options.RecordPath), record); // as given
        QCOMPARE(started->Options.Seed, std::optional<std::uint32_t>(3));
    }

    // Each procedure's fields, and only those, open to typing; what a
    // procedure never takes not shown.
    void procedureFields_data() {
        QTest::addColumn<int>("procedure");
        QTest::addColumn<bool>("designed");
        QTest::addColumn<QStringList>("enabled");
        const QStringList all = {"trials",    "practice",  "seed",  "repeat", "levels",  "steps",
                                 "reversals", "maxTrials", "blank", "break",  "exposure"};
        // The open fields are one string parted by single spaces, so a field name must not contain
        // one.
        const auto row = [](const char* name, int procedure, bool designed, const char* enabled) {
            QTest::newRow(name) << procedure << designed
                                << QString::fromLatin1(enabled).split(QLatin1Char(' '));
        };
        // The seed is missing from this row because random starts are unchecked in a new dialog;
        // pairedFields covers the checked case.
        row("adjustment", 0, false, "trials practice");
        row("adjustment, designed", 0, true, "practice seed repeat");
        row("constant", 1, false, "seed repeat levels blank break exposure");
        row("staircase", 2, false, "seed levels steps reversals maxTrials blank break exposure");
        row("psi", 3, false, "trials seed levels blank break exposure");
        // Under a design a condition may name a procedure of its own, so the staircase's and psi's
        // fields are open although constant is chosen. Only practice stays closed.
        row("constant, designed", 1, true,
            "trials seed repeat levels steps reversals maxTrials blank break exposure");
    }
    void procedureFields() {
        QFETCH(int, procedure);
        QFETCH(bool, designed);
        QFETCH(QStringList, enabled);
        Dialog dialog(*settings_);
        if (designed)
            dialog.Type("design", dir_->filePath(QStringLiteral("design.csv")));
        dialog.Choose(procedure);
        QCOMPARE(dialog.Procedure()->currentIndex(), procedure);
        // All eleven fields are compared, not just those the row lists, so a field that is open by
        // mistake fails as well. The failure text names the field.
        for (const char* field : {"trials", "practice", "seed", "repeat", "levels", "steps",
                                  "reversals", "maxTrials", "blank", "break", "exposure"})
            QVERIFY2(dialog.Edit(field)->isEnabled() == enabled.contains(QLatin1String(field)),
                     field);
        // The group belongs to the forced choices, so it is hidden for the adjustment, which is
        // index 0.
        QCOMPARE(dialog.Window.findChild<QGroupBox*>(QStringLiteral("choiceGroup"))->isVisible(),
                 procedure != 0);
        QCOMPARE(dialog.Random()->isEnabled(), procedure == 0 && !designed);
        // What a procedure never takes is not shown at all.
        QCOMPARE(dialog.Edit("practice")->isVisible(), procedure == 0);
        QCOMPARE(dialog.Random()->isVisible(), procedure == 0);
        QCOMPARE(dialog.Edit("steps")->isVisible(), enabled.contains(QLatin1String("steps")));
        // Shown and open are not the same here: under the adjustment with a design the trials are
        // still visible but disabled, while under constant without a design they are hidden.
        QCOMPARE(dialog.Edit("trials")->isVisible(),
                 procedure == 0 || procedure == 3 || enabled.contains(QLatin1String("trials")));
    }

    // The forced-choice fields checked as typed, by the command line's rules,
    // the reason beside the field; the levels (and a staircase's steps, psi's
    // trials) needed before Start.
    void choiceChecks_data() {
        QTest::addColumn<int>("procedure");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("startable");
        // As in fieldChecks, the message is a beginning, and an empty one means that no message
        // may show.
        const auto row = [](const char* name, int procedure, const char* field, const char* typed,
                            const char* message, bool startable) {
            QTest::newRow(name) << procedure << field << typed << message << startable;
        };
        // A range with both ends included: -6, -3, 0, 3 and 6.
        row("levels", 1, "levels", "-6:6:3", "", true);
        row("levels in percent", 1, "levels", "-20%:20%:5%", "", true);
        row("levels malformed", 1, "levels", "1:x", "Give A:B:STEP or a list A,B,C", false);
        row("levels not a number", 1, "levels", "1,x", "'x' is not a number", false);
        // From -5 to 5 is 10, which steps of 3 do not divide, so the range would miss its upper
        // end.
        row("levels uneven", 1, "levels", "-5:5:3", "From A to B in A:B:STEP is not a whole",
            false);
        // Levels not given yet bring no message, but they hold Start back.
        row("levels not yet", 1, "levels", "", "", false);
        row("staircase of three starts", 2, "levels", "-5,0,5",
            "Must be the staircase's two starts, the lower first", false);
        // The levels are right and show no message. Start is off only because the steps are still
        // missing.
        row("staircase without steps", 2, "levels", "-5,5", "", false);
        // A slash parts two lists of steps, which the options keep as UpSteps and DownSteps.
        row("steps", 2, "steps", "4,2/2,1", "", true);
        // 2 is in pixels and 1% is a percentage, and one set of values may use only one unit.
        row("steps of mixed units", 2, "steps", "2/1%", "The values mix pixels", false);
        row("zero step", 2, "steps", "2,0", "Every step must be above zero", false);
        row("zero reversals", 2, "reversals", "0", "Must be a whole number from 1 to 1000, not '0'",
            false);
        row("psi without trials", 3, "trials", "", "", false);
        row("psi trials", 3, "trials", "40", "", true);
        // One above the limit of 100000.
        row("psi too many trials", 3, "trials", "100001", "Must be a whole number from 1 to 100000",
            false);
        // A blank of 0 is allowed, unlike a break or an exposure, whose ranges start at 1.
        row("blank 0", 1, "blank", "0", "", true);
        row("blank negative", 1, "blank", "-1", "Must be a whole number from 0 to 600000", false);
        row("exposure word", 1, "exposure", "long", "Must be a whole number from 1", false);
        row("break 0", 1, "break", "0", "Must be a whole number from 1", false);
    }
    void choiceChecks() {
        QFETCH(int, procedure);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, startable);
        Dialog dialog(*settings_);
        dialog.Type("participant", QStringLiteral("P01"));
        // The procedure is chosen before its fields are filled, and the field under test is typed
        // last, so its message reflects everything else already in place.
        dialog.Choose(procedure);
        // The other fields the procedure needs, as they would be.
        if (field != QLatin1String("levels"))
            dialog.Type("levels", procedure == 1 ? QStringLiteral("-4,4") : QStringLiteral("-5,5"));
        // A staircase cannot start without steps, so they are supplied unless the row tests them
        // or, as just below, the levels.
        if (procedure == 2 && field != QLatin1String("steps"))
            dialog.Type("steps", QStringLiteral("2,1"));
        if (procedure == 2 && field == QLatin1String("levels"))
            dialog.Type("steps", QString()); // the row is about the levels and a staircase
        // psi needs its number of trials before it can start, so 20 is given unless the row is
        // about that field.
        if (procedure == 3 && field != QLatin1String("trials"))
            dialog.Type("trials", QStringLiteral("20"));
        dialog.Type(qPrintable(field), typed);
        const QString shown = dialog.Message(qPrintable(field));
        QVERIFY2(message.isEmpty() ? shown.isEmpty() : shown.startsWith(message),
                 qPrintable(shown));
        QCOMPARE(dialog.Start()->isEnabled(), startable);
    }

    // Start gives a forced-choice session what the command line with the
    // same options gives: the argument list built from the fields. The
    // adjustment's trials and practice, typed before the procedure was
    // chosen, are not given (psi's trials are its own).
    void startsAChoiceSession_data() {
        QTest::addColumn<int>("procedure");
        // A flat list of field and text in turn, so its length must be even.
        QTest::addColumn<QStringList>("typed"); // field, text, ...
        QTest::addColumn<QString>("line");

        QTest::newRow("constant")
            << 1 << QStringList{"levels", "-6:6:3", "repeat", "2",        "seed",
                                "7",      "blank",  "300",    "exposure", "1500"}
            << "--procedure constant --levels -6:6:3 --repeat 2 --seed 7 --blank-ms 300 "
               "--exposure-ms 1500";
        // The levels are percentages and the steps are not: the rule against mixed units holds
        // within one field, not between these two.
        QTest::newRow("staircase")
            << 2 << QStringList{"levels", "-10%,10%",  "steps", "4,2/3,1", "reversals",
                                "4",      "maxTrials", "30",    "break",   "10"}
            << "--procedure staircase --levels -10%,10% --steps 4,2/3,1 --reversals 4 "
               "--max-trials 30 --break-every 10";
        QTest::newRow("psi") << 3 << QStringList{"levels", "-8,8", "trials", "25"}
                             << "--procedure psi --levels -8,8 --trials 25";
    }
    void startsAChoiceSession() {
        QFETCH(int, procedure);
        QFETCH(QStringList, typed);
        QFETCH(QString, line);
        Dialog dialog(*settings_);
        dialog.Type("participant", QStringLiteral("P01"));
        // Left over from the adjustment on purpose. If they leaked into the constant or staircase
        // session, Trials or Practice would differ from the command line's.
        dialog.Type("trials", QStringLiteral("9"));
        dialog.Type("practice", QStringLiteral("1"));
        dialog.Choose(procedure);
        // Two entries at a time, a field and then its text. The i + 1 in the condition keeps
        // typed[i + 1] inside the list.
        for (int i = 0; i + 1 < typed.size(); i += 2)
            dialog.Type(qPrintable(typed[i]), typed[i + 1]);
        QVERIFY(dialog.Start()->isEnabled());
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        // The path is taken from the dialog's own result, since the command line needs a record
        // file; the comparison is about the other options.
        std::vector<std::string> arguments = {"--record", started->Options.RecordPath,
                                              "--participant", "P01"};
        // The words are split at spaces only, with no quoting, so no value in a row's line may
        // contain a space.
        for (const QString& word : line.split(QLatin1Char(' ')))
            arguments.push_back(word.toStdString());
        const auto command = session::ParseArguments(arguments);
        // Null when the parser refused the line. The check below has to come before expected is
        // used.
        const auto* expected = std::get_if<session::SessionOptions>(&command);
        QVERIFY(expected);
        const session::ChoiceOptions& got = started->Options.Choice;
        const session::ChoiceOptions& want = expected->Choice;
        QVERIFY(got.Kind == want.Kind && got.Levels == want.Levels);
        QVERIFY(got.UpSteps == want.UpSteps && got.DownSteps == want.DownSteps);
        QCOMPARE(got.Repeat, want.Repeat);
        QCOMPARE(got.Reversals, want.Reversals);
        QCOMPARE(got.MaxTrials, want.MaxTrials);
        QCOMPARE(got.Trials, want.Trials);
        QCOMPARE(got.BlankMs, want.BlankMs);
        QCOMPARE(got.BreakEvery, want.BreakEvery);
        QCOMPARE(got.ExposureMs, want.ExposureMs);
        QCOMPARE(started->Options.Seed, expected->Seed);
        // The 1 typed for practice is dropped, as a forced choice takes no practice.
        QCOMPARE(started->Options.Practice, 0);
        // A forced-choice record has a header of its own, built from the options, in place of the
        // one startNamesTheFile expects.
        QCOMPARE(Contents(QString::fromStdString(started->Options.RecordPath)),
                 QByteArray(session::ChoiceRecordHeader(started->Options).c_str()) + '\n');
    }

    // The procedure and its fields are there the next time.
    void procedureRemembered() {
        {
            Dialog dialog(*settings_);
            dialog.Type("participant", QStringLiteral("P01"));
            dialog.Choose(2);
            dialog.Type("levels", QStringLiteral("-5,5"));
            dialog.Type("steps", QStringLiteral("2,1"));
            dialog.Type("reversals", QStringLiteral("6"));
            dialog.Type("blank", QStringLiteral("250"));
            dialog.PressEnter();
            QVERIFY(dialog.Window.TakeStarted());
        }
        // A second dialog on the same settings, the first one already destroyed.
        Dialog next(*settings_);
        QCOMPARE(next.Procedure()->currentIndex(), 2);
        QCOMPARE(next.Edit("levels")->text(), QStringLiteral("-5,5"));
        QCOMPARE(next.Edit("steps")->text(), QStringLiteral("2,1"));
        QCOMPARE(next.Edit("reversals")->text(), QStringLiteral("6"));
        QCOMPARE(next.Edit("blank")->text(), QStringLiteral("250"));
        // The restored procedure must also open its fields, not just show its name: nobody has
        // touched the box in this dialog.
        QVERIFY(next.Edit("steps")->isEnabled());
    }

    // A procedure given beside --session-dialog: chosen and fixed, as are
    // its options; the rest of its fields still open.
    void fixedProcedure() {
        session::DialogRequest request{
            {{"participant", "P07"}, {"procedure", "constant"}, {"levels", "-4:4:2"}}};
        Dialog dialog(*settings_, request);
        QCOMPARE(dialog.Procedure()->currentIndex(), 1);
        // The box is disabled as a whole, since a QComboBox has no read-only state like that of a
        // line edit.
        QVERIFY(!dialog.Procedure()->isEnabled());
        QVERIFY(dialog.Edit("levels")->isReadOnly() && !dialog.Edit("repeat")->isReadOnly());
        dialog.Type("repeat", QStringLiteral("3"));
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        // -4:4:2 gives -4, -2, 0, 2 and 4, five levels.
        QCOMPARE(started->Options.Choice.Levels.size(), std::size_t(5));
        QCOMPARE(started->Options.Choice.Repeat, 3);
        QVERIFY(started->Options.Choice.Kind == session::ProcedureKind::Constant);
        // Not the user's answer: the next dialog is the adjustment remembered.
        Dialog next(*settings_);
        QCOMPARE(next.Procedure()->currentIndex(), 0);
        QVERIFY(next.Procedure()->isEnabled());
    }

    // A design's conditions with procedures of their own: the options they
    // need asked for at Start, beside the design, as the command line asks;
    // then the session the dialog begins runs the design's conditions.
    void designedChoices() {
        const QString path = dir_->filePath(QStringLiteral("choices.csv"));
        // The first condition leaves its procedure empty and so takes the one chosen in the
        // dialog; the other two name their own, each with an option that the constant procedure
        // does not need.
        Write(path, "condition,reference_ring_count,procedure\nfew,1,\nmore,2,staircase\n"
                    "most,3,psi\n");
        Dialog dialog(*settings_);
        dialog.Type("participant", QStringLiteral("P01"));
        dialog.Type("design", path);
        dialog.PressEnter(); // adjusted: no procedure of its own for a condition
        // The reason appears at Start, beside the design. It names the first condition that cannot
        // run, and the dialog stays open for another try.
        QCOMPARE(dialog.Message("design"),
                 QStringLiteral("The design gives condition more the procedure staircase: "
                                "choose a forced choice under Measured by."));
        // Constant suits the first condition only. What the others lack is asked for one at a
        // time, in the file's order: first the staircase's steps, then psi's trials.
        dialog.Choose(1);
        dialog.Type("levels", QStringLiteral("-4,4"));
        dialog.PressEnter();
        QVERIFY(dialog.Window.isVisible());
        QCOMPARE(dialog.Message("design"),
                 QStringLiteral("Condition more is a staircase: give its step sizes."));
        QVERIFY(!dialog.Window.TakeStarted());
        dialog.Type("steps", QStringLiteral("2,1"));
        dialog.PressEnter();
        QCOMPARE(dialog.Message("design"),
                 QStringLiteral("Condition most is psi: give its number of trials."));
        dialog.Type("trials", QStringLiteral("10"));
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        lab::DialogSession session({}, "1.0", dir_->filePath(QStringLiteral("kept")).toStdString());
        // The started session is moved in, with its open file, and must not be used here
        // afterwards.
        session.Begin(std::move(*started));
        QVERIFY(session.Choices() && !session.Recorded());
        // Which condition comes first is not fixed, so any of the design's ring counts, 1 to 3,
        // will do. A figure that did not come from the design would most likely fall outside them.
        const int rings = session.Choices()->NextFigure().ReferenceRingCount;
        QVERIFY2(rings >= 1 && rings <= 3, qPrintable(QString::number(rings)));
    }

    // Escape: nothing made, nothing written, nothing remembered.
    void escapeWritesNothing() {
        // Taken before the dialog is built, so a key written on opening would show as well as one
        // written on Escape.
        const QStringList settingsBefore = settings_->allKeys();
        Dialog dialog(*settings_);
        dialog.Type("participant", QStringLiteral("P01"));
        QTest::keyClick(dialog.Window.focusWidget(), Qt::Key_Escape);
        QCOMPARE(dialog.Window.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.Window.isVisible());
        QVERIFY(!dialog.Window.TakeStarted());
        // init() only names this folder, so if it exists now the dialog made it.
        QVERIFY(!QFileInfo::exists(Folder()));
        QCOMPARE(settings_->allKeys(), settingsBefore);
    }

    // The rule in rows: a single letter goes on to the next in its own case, a number at the end
    // counts up, and anything else comes back unchanged.
    void nextSessionLabel_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("next");
        QTest::newRow("letter") << "A"
                                << "B";
        QTest::newRow("small letter") << "b"
                                      << "c";
        // Nothing follows Z, so it stays instead of wrapping round to A or growing to two letters.
        QTest::newRow("last letter") << "Z"
                                     << "Z";
        QTest::newRow("number") << "1"
                                << "2";
        // 09 becomes 10 with its two digits kept, and the S before it is left alone.
        QTest::newRow("leading zeros") << "S09"
                                       << "S10";
        // The digit is not at the end, so it is not taken for a counter.
        QTest::newRow("number in the middle") << "S2a"
                                              << "S2a";
        QTest::newRow("word") << "pre"
                              << "pre";
        QTest::newRow("kanji") << QStringLiteral("前") << QStringLiteral("前");
        QTest::newRow("none") << ""
                              << "";
    }
    void nextSessionLabel() {
        QFETCH(QString, label);
        QFETCH(QString, next);
        QCOMPARE(lab::NextSessionLabel(label), next);
    }

  private:
    // Gives the path only. Tests that need the folder beforehand make it themselves, and others
    // rely on its absence.
    QString Folder() const { return dir_->filePath(QStringLiteral("results")); }

    // Declared before the settings and so destroyed after them: the INI file's folder is still
    // there while QSettings writes its last changes.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QSettings> settings_;
};

// Makes the application object that the widgets need, then runs the private slots as tests.
QTEST_MAIN(SessionDialogTest)
#include "session_dialog_test.moc"
