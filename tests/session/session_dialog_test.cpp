// The session dialog offscreen: each field checked as it is typed, by the
// command line's rules; Start only when all hold; the fields a shortcut
// fixes; the record file's name, an existing one appended to and kept byte
// for byte, a folder that cannot be made, two dialogs on one folder; the
// answers remembered for the next run, the session counted up.
#include "lab/session/RecordName.h"
#include "lab/session/SessionDialog.h"
#include "session/ChoiceSession.h"
#include "session/RecordColumns.h"
#include "session/RecordedSession.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using lab::SessionDialog;

namespace {

const QDateTime kNow(QDate(2027, 1, 3), QTime(15, 30, 12));

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A dialog on settings of the test's own, its clock at kNow.
struct Dialog {
    explicit Dialog(QSettings& settings, session::DialogRequest request = {})
        : Window(request, settings, [] { return kNow; }) {
        Window.show();
    }
    QLineEdit* Edit(const char* field) {
        return Window.findChild<QLineEdit*>(QLatin1String(field) + QLatin1String("Edit"));
    }
    QString Message(const char* field) {
        auto* message = Window.findChild<QLabel*>(QLatin1String(field) + QLatin1String("Message"));
        return message->isVisible() ? message->text() : QString();
    }
    // Typed as a person types, key by key, over what the field held.
    void Type(const char* field, const QString& text) {
        QLineEdit* edit = Edit(field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar c : text) // Qt Test's own typing knows ASCII only
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QPushButton* Start() { return Window.findChild<QPushButton*>(QStringLiteral("startButton")); }
    QCheckBox* Random() { return Window.findChild<QCheckBox*>(QStringLiteral("randomCheck")); }
    // Enter, as on the keyboard: the default button, Start.
    void PressEnter() { QTest::keyClick(Window.focusWidget(), Qt::Key_Return); }

    SessionDialog Window;
};

} // namespace

class SessionDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        settings_ = std::make_unique<QSettings>(dir_->filePath(QStringLiteral("settings.ini")),
                                                QSettings::IniFormat);
        settings_->setValue(QStringLiteral("SessionDialog/folder"), Folder());
        Write(dir_->filePath(QStringLiteral("design.csv")),
              "condition,reference_ring_count\ncontrol,0\nrings,6\n");
        Write(dir_->filePath(QStringLiteral("bad_design.csv")),
              "condition,reference_ring_count\ncontrol,9\n");
    }

    // A field's text, the message under it (empty: none), and whether Start
    // may go, beside a valid participant.
    void fieldChecks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("startable");
        const auto row = [](const char* name, const char* field, const QString& typed,
                            const char* message, bool startable) {
            QTest::newRow(name) << field << typed << QString::fromUtf8(message) << startable;
        };
        const char* label = "--participant must be 1 to 64 letters, digits, '-', '_' or '.'";
        row("kanji", "participant", QStringLiteral("山田"), "", true);
        row("hiragana", "participant", QStringLiteral("たなか"), "", true);
        row("formula", "participant", "=1+1", label, false);
        row("path", "participant", "a/b", label, false);
        row("backslash", "participant", "a\\b", label, false);
        row("colon", "participant", "a:b", label, false);
        row("not typed yet", "participant", "", "", false);
        row("session with a slash", "session", "A/2", "--session must be 1 to 64", false);
        row("session left empty", "session", "", "", true);
        row("trials 0", "trials", "0", "--trials must be a whole number of 1 or more, not '0'",
            false);
        row("trials word", "trials", "ten", "--trials must be a whole number", false);
        row("trials 3", "trials", "3", "", true);
        row("viewing distance 0", "distance", "0", "--viewing-distance-cm must be a number", false);
        row("viewing distance 57.5", "distance", "57.5", "", true);
        row("screen width word", "width", "wide", "--screen-width-mm must be a number", false);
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
        if (field != QLatin1String("participant"))
            dialog.Type("participant", QStringLiteral("P01"));
        dialog.Type(qPrintable(field), typed.replace(QStringLiteral("%D"), dir_->path()));
        message.replace(QStringLiteral("%D"), dir_->path());
        const QString shown = dialog.Message(qPrintable(field));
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
        dialog.Type("practice", QStringLiteral("3"));
        QCOMPARE(dialog.Message("practice"),
                 QStringLiteral("--practice 3 must be below --trials 3"));
        QVERIFY(!dialog.Start()->isEnabled());
        dialog.Type("trials", QStringLiteral("4"));
        QCOMPARE(dialog.Message("practice"), QString());
        QVERIFY(!dialog.Edit("seed")->isEnabled());
        dialog.Random()->setChecked(true);
        QVERIFY(dialog.Edit("seed")->isEnabled());
        dialog.Type("seed", QStringLiteral("4294967296"));
        QVERIFY(dialog.Message("seed").startsWith(QStringLiteral("--seed must be a whole number")));
        QVERIFY(!dialog.Start()->isEnabled());
        dialog.Random()->setChecked(false); // a seed not used is not checked
        QVERIFY(dialog.Start()->isEnabled());
        QVERIFY(!dialog.Edit("repeat")->isEnabled());
        dialog.Type("design", dir_->filePath(QStringLiteral("design.csv")));
        QVERIFY(!dialog.Edit("trials")->isEnabled() && !dialog.Random()->isEnabled());
        QVERIFY(dialog.Edit("repeat")->isEnabled() && dialog.Edit("seed")->isEnabled());
        dialog.Type("seed", QStringLiteral("11"));
        dialog.Type("repeat", QStringLiteral("1001"));
        QVERIFY(dialog.Message("repeat").startsWith(QStringLiteral("--repeat must be")));
        dialog.Type("repeat", QStringLiteral("2"));
        QVERIFY(dialog.Start()->isEnabled());
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        QCOMPARE(started->Options.Repeat, 2);
        QCOMPARE(started->Options.Seed, std::optional<std::uint32_t>(11));
        QCOMPARE(started->Options.Practice, 0 + 3);
        QCOMPARE(started->Options.Trials, 0); // the design sets them
        QCOMPARE(int(started->Design.size()), 2);
    }

    // Start gives the session the same command line would, in a file named
    // from the answers.
    void startNamesTheFile() {
        Dialog dialog(*settings_);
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
        const QString path =
            QDir::toNativeSeparators(Folder() + QStringLiteral("/P01_A_2027-01-03_1530.csv"));
        QCOMPARE(QString::fromStdString(started->Options.RecordPath), path);
        const auto line = session::ParseArguments({"--record", path.toStdString(), "--participant",
                                                   "P01", "--session", "A", "--trials", "3",
                                                   "--practice", "1", "--start", "random", "--seed",
                                                   "7", "--viewing-distance-cm", "57"});
        const auto& expected = std::get<session::SessionOptions>(line);
        const auto& got = started->Options;
        QCOMPARE(got.Participant, expected.Participant);
        QCOMPARE(got.Session, expected.Session);
        QCOMPARE(got.Trials, expected.Trials);
        QCOMPARE(got.Practice, expected.Practice);
        QCOMPARE(got.RandomStarts, expected.RandomStarts);
        QCOMPARE(got.Seed, expected.Seed);
        QCOMPARE(got.ViewingDistanceCm, expected.ViewingDistanceCm);
        QCOMPARE(Contents(path), QByteArray(session::RecordHeader(got).c_str()) + '\n');
    }

    // The same participant and session go on in their file, whenever the
    // first of it was made: never emptied nor replaced.
    void appendsToTheParticipantsFile() {
        QVERIFY(QDir().mkpath(Folder()));
        const QString earlier = Folder() + QStringLiteral("/P01_A_2026-12-01_0900.csv");
        const QByteArray kept =
            QByteArray(record::HeaderLine().c_str()) +
            "\nP01,A,1,0,2026-12-01T09:00:00.000Z,900,0,0,100,100,0,0,0,800,600,96,,xcb,,1.0\n";
        Write(earlier, kept);
        Write(Folder() + QStringLiteral("/P01_B_2026-11-01_0900.csv"), kept);
        Write(Folder() + QStringLiteral("/P01_A_notes.csv"), "not a record\n");
        Dialog dialog(*settings_);
        dialog.Type("participant", QStringLiteral("P01"));
        dialog.Type("session", QStringLiteral("A"));
        QVERIFY(dialog.Window.findChild<QLabel*>(QStringLiteral("fileName"))
                    ->text()
                    .contains(QStringLiteral("P01_A_2026-12-01_0900.csv (there already")));
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        QCOMPARE(QString::fromStdString(started->Options.RecordPath),
                 QDir::toNativeSeparators(earlier));
        QCOMPARE(Contents(earlier), kept);
        QCOMPARE(started->File.Append("a row\n"), std::string());
        QCOMPARE(Contents(earlier), kept + "a row\n");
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
        QVERIFY(dialog.Start()->isEnabled());
        dialog.PressEnter();
        QVERIFY(dialog.Window.isVisible());
        QVERIFY(dialog.Window.result() != QDialog::Accepted);
        QVERIFY2(dialog.Message("folder").contains(QStringLiteral("cannot be made")),
                 qPrintable(dialog.Message("folder")));
        QVERIFY(!dialog.Window.TakeStarted());
        // A file of that name that is a folder: the record writer's refusal.
        QVERIFY(QDir().mkpath(Folder() + QStringLiteral("/P01_2027-01-03_1530.csv")));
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
            Dialog dialog(*settings_);
            dialog.Type("participant", QStringLiteral("P01"));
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
        QCOMPARE(next.Edit("participant")->text(), QString());
        QCOMPARE(next.Edit("session")->text(), QStringLiteral("S10"));
        QCOMPARE(next.Edit("folder")->text(), Folder());
        QCOMPARE(next.Edit("trials")->text(), QStringLiteral("12"));
        QCOMPARE(next.Edit("practice")->text(), QStringLiteral("2"));
        QVERIFY(next.Random()->isChecked());
        QCOMPARE(next.Edit("seed")->text(), QStringLiteral("5"));
        QCOMPARE(next.Edit("width")->text(), QStringLiteral("344"));
        session::DialogRequest fixed{{{"trials", "20"}}};
        {
            Dialog shortcut(*settings_, fixed);
            shortcut.Type("participant", QStringLiteral("P02"));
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
        const QString record = dir_->filePath(QStringLiteral("class/fixed.csv"));
        session::DialogRequest request{
            {{"participant", "P07"},
             {"record", record.toStdString()},
             {"design", dir_->filePath(QStringLiteral("design.csv")).toStdString()},
             {"seed", "3"}}};
        Dialog dialog(*settings_, request);
        QCOMPARE(dialog.Edit("participant")->text(), QStringLiteral("P07"));
        QVERIFY(dialog.Edit("participant")->isReadOnly());
        QVERIFY(dialog.Edit("folder")->isReadOnly() && dialog.Edit("design")->isReadOnly());
        QVERIFY(dialog.Edit("seed")->isReadOnly() && !dialog.Edit("session")->isReadOnly());
        QCOMPARE(dialog.Edit("folder")->text(), dir_->filePath(QStringLiteral("class")));
        QVERIFY(
            !dialog.Window.findChild<QPushButton*>(QStringLiteral("folderBrowse"))->isEnabled());
        QVERIFY(
            !dialog.Window.findChild<QPushButton*>(QStringLiteral("designBrowse"))->isEnabled());
        QCOMPARE(dialog.Window.focusWidget(), dialog.Edit("session"));
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        QCOMPARE(QString::fromStdString(started->Options.RecordPath), record); // as given
        QCOMPARE(started->Options.Seed, std::optional<std::uint32_t>(3));
    }

    // Options the dialog has no field for reach the session all the same.
    void otherOptionsPassed() {
        session::DialogRequest request{
            {{"participant", "P07"}, {"procedure", "constant"}, {"levels", "-4:4:2"}}};
        Dialog dialog(*settings_, request);
        dialog.PressEnter();
        auto started = dialog.Window.TakeStarted();
        QVERIFY(started);
        const auto line =
            session::ParseArguments({"--record", started->Options.RecordPath, "--participant",
                                     "P07", "--procedure", "constant", "--levels", "-4:4:2"});
        const auto* expected = std::get_if<session::SessionOptions>(&line);
        QVERIFY(expected);
        QVERIFY(started->Options.Choice.Kind == expected->Choice.Kind);
        QCOMPARE(started->Options.Choice.Levels.size(), std::size_t(5));
        // A forced-choice record, of its own header.
        QCOMPARE(Contents(QString::fromStdString(started->Options.RecordPath)),
                 QByteArray(session::ChoiceRecordHeader(started->Options).c_str()) + '\n');
        QVERIFY(started->Options.Choice.Kind != session::ChoiceOptions{}.Kind);
    }

    // Escape: nothing made, nothing written, nothing remembered.
    void escapeWritesNothing() {
        const QStringList settingsBefore = settings_->allKeys();
        Dialog dialog(*settings_);
        dialog.Type("participant", QStringLiteral("P01"));
        QTest::keyClick(dialog.Window.focusWidget(), Qt::Key_Escape);
        QCOMPARE(dialog.Window.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.Window.isVisible());
        QVERIFY(!dialog.Window.TakeStarted());
        QVERIFY(!QFileInfo::exists(Folder()));
        QCOMPARE(settings_->allKeys(), settingsBefore);
    }

    void nextSessionLabel_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("next");
        QTest::newRow("letter") << "A"
                                << "B";
        QTest::newRow("small letter") << "b"
                                      << "c";
        QTest::newRow("last letter") << "Z"
                                     << "Z";
        QTest::newRow("number") << "1"
                                << "2";
        QTest::newRow("leading zeros") << "S09"
                                       << "S10";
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
    QString Folder() const { return dir_->filePath(QStringLiteral("results")); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QSettings> settings_;
};

QTEST_MAIN(SessionDialogTest)
#include "session_dialog_test.moc"
