// No text a user reads escapes the translations. Under a pseudo-translation
// that shows every text it knows behind a mark (made at build time from
// ptalvik_en.ts with its translations dropped), a whole recorded session's
// texts, the window's and the command line's, must all carry the mark: a
// text drawn without going through translate(), or one missing from the
// .ts files, shows without it.
#include "report/Formats.h"
#include "report/Grouping.h"
#include "report/RecordFile.h"
#include "report/TerminalWidth.h"
#include "session/RecordColumns.h"
#include "session/RecordFile.h"
#include "session/SessionOptions.h"
#include "session/Summary.h"
#include "session/TrialEvents.h"
#include "tests/support/OneTrialSession.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Texts.h"
#include "translations/Language.h"
#include "translations/QtTexts.h"
#include "window/Texts.h"
#include "window/UTalvik.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// What lrelease -markuntranslated puts before each text (tests/CMakeLists.txt).
const QString kMark = QStringLiteral("◆");

// A message, one text however many lines it has, begins with the mark.
void Marked(const std::string& text) {
    QVERIFY2(QString::fromStdString(text).startsWith(kMark), text.c_str());
}

// Each line of `text` that is not empty, a text of its own, begins with the
// mark.
void EveryLineMarked(const std::string& text) {
    for (const QString& line : QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith(kMark), qPrintable(line));
}

// Speaks `language` from here to the end of the scope, then the marks again.
struct Speaking {
    explicit Speaking(const char* language) {
        std::vector<std::string> arguments = {"--language", language};
        SetUpLanguage(arguments);
    }
    ~Speaking() {
        std::vector<std::string> arguments = {"--language", "qps"};
        SetUpLanguage(arguments);
    }
};

QString Help(const QString& program, const QString& language) {
    QProcess process;
    process.start(program, {QStringLiteral("--language"), language, QStringLiteral("--help")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each option line of a --help text ("  --trials N  end the session ..."), by
// what it begins with, to the terminal column its description starts at.
QMap<QString, std::size_t> DescriptionColumns(const QString& help) {
    static const QRegularExpression option(QStringLiteral("^(  -\\S.*?)  +\\S"));
    QMap<QString, std::size_t> columns;
    for (const QString& line : help.split(u'\n')) {
        const QRegularExpressionMatch match = option.match(line);
        if (match.hasMatch())
            columns[match.captured(1)] =
                report::TerminalWidth(line.left(match.capturedEnd() - 1).toStdString());
    }
    return columns;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        std::vector<std::string> arguments = {"--language", "qps"};
        QCOMPARE(SetUpLanguage(arguments), QString());
        QVERIFY(arguments.empty());
    }

    // The desktop's UI languages, as QLocale lists them, to the language shown.
    void theDesktopsLanguageChooses_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("none set: C") << QStringList{"C"} << "ja";
        QTest::newRow("none set: POSIX") << QStringList{"POSIX"} << "ja";
        QTest::newRow("none at all") << QStringList{} << "ja";
        QTest::newRow("Japanese") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja";
        QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("British") << QStringList{"en_GB"} << "en";
        QTest::newRow("German: none translated") << QStringList{"de-DE", "de"} << "en";
        QTest::newRow("French, then Japanese") << QStringList{"fr", "fr-FR", "ja"} << "ja";
        QTest::newRow("C, then German") << QStringList{"C", "de"} << "en";
    }
    void theDesktopsLanguageChooses() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(DesktopLanguage(uiLanguages), language);
    }

    // --language before PTALVIK_LANGUAGE, --language=L as --language L, and
    // the arguments around it left as they were.
    void theOptionAndTheVariable() {
        qputenv("PTALVIK_LANGUAGE", "en");
        std::vector<std::string> arguments = {"--record", "a b.csv", "--language=qps", "-h"};
        QCOMPARE(SetUpLanguage(arguments), QString());
        QCOMPARE(arguments, (std::vector<std::string>{"--record", "a b.csv", "-h"}));
        Marked(session::Usage());
        arguments = {"--help"};
        QCOMPARE(SetUpLanguage(arguments), QString());
        QVERIFY(session::Usage().rfind("Usage: ptalvik", 0) == 0);
        arguments = {"--language"};
        QCOMPARE(SetUpLanguage(arguments), QStringLiteral("--language needs a value"));
        qunsetenv("PTALVIK_LANGUAGE");
        arguments = {"--language", "qps"};
        QCOMPARE(SetUpLanguage(arguments), QString());
    }

    void theWindowsTextsAreMarked() {
        OneTrialSession session;
        SessionEvents = &session;
        {
            RunningProgram program;
            QVERIFY(program.Started());
            QCOMPARE(Form1->windowTitle(), kMark + QStringLiteral("Form1"));
            QCOMPARE(Form1->MsgLabel->Caption(), kMark + kPrompt);
            for (const TControl* button : {static_cast<TControl*>(Form1->GOButton),
                                           static_cast<TControl*>(Form1->ShowButton),
                                           static_cast<TControl*>(Form1->ExitButton)})
                QVERIFY2(button->Caption().startsWith(kMark), qPrintable(button->Caption()));

            QTest::keyClick(Form1->GOButton, Qt::Key_Return);
            const int exitWidth = Form1->ExitButton->Width();
            const int exitHeight = Form1->ExitButton->Height();
            QVERIFY(ShowsText(2 * exitWidth, 0, kMark + kInstructionLine));

            QTest::mouseClick(Form1->ShowButton, Qt::LeftButton);
            const QString diameter = QString::number(2 * BaseRadius);
            QVERIFY(ShowsText(exitWidth, 2 * exitHeight,
                              kMark + QStringLiteral("左円の直径 = ") + diameter + kMark +
                                  QStringLiteral(" ピクセル") + kMark +
                                  QStringLiteral("     右円の直径 = ") + diameter + kMark +
                                  QStringLiteral(" ピクセル")));
            QVERIFY(ShowsText(exitWidth, 4 * exitHeight,
                              kMark + QStringLiteral("セッション終了     記録した試行数 = 1") +
                                  kMark + QStringLiteral("     Exitボタンを押して下さい")));
        }
        SessionEvents = nullptr;
    }

    void ptalviksCommandLineIsMarked() {
        Marked(session::Usage());
        for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
                 {"--bogus"},
                 {"stray"},
                 {"--record"},
                 {"--help=1"},
                 {"--trials", "3"},
                 {"--record", "x.csv"},
                 {"--participant", "P"},
                 {"--record", "x.csv", "--participant", "P", "--seed", "1"},
                 {"--record", "x.csv", "--participant", "-P"},
                 {"--record", "x.csv", "--participant", "P", "--trials", "0"},
                 {"--record", "x.csv", "--participant", "P", "--trials", "2", "--practice", "2"},
                 {"--record", "x.csv", "--participant", "P", "--start", "fixed"},
                 {"--record", "x.csv", "--participant", "P", "--start", "random", "--seed", "-1"},
                 {"--record", "x.csv", "--record", "y.csv"}}) {
            const session::Command command = session::ParseArguments(arguments);
            const auto* error = std::get_if<session::UsageError>(&command);
            QVERIFY(error);
            Marked(error->Message);
        }
    }

    // A language without a translation is refused in the one asked for next.
    void anUnknownLanguageIsRefusedInTheNext() {
        qputenv("PTALVIK_LANGUAGE", "qps");
        std::vector<std::string> unknown = {"--language", "xx"};
        Marked(SetUpLanguage(unknown).toStdString());
        qunsetenv("PTALVIK_LANGUAGE");
    }

    void aSessionsMessagesAreMarked() {
        QTemporaryDir folder;
        const auto opened = session::RecordFile::Open(folder.path().toStdString());
        QVERIFY(std::holds_alternative<std::string>(opened));
        Marked(std::get<std::string>(opened));

        std::vector<session::TrialRecord> trials(3);
        for (session::TrialRecord& trial : trials) {
            trial.LeftDiameter = 120;
            trial.RightDiameter = 128;
        }
        trials[0].Practice = true;
        EveryLineMarked(session::Summary(trials));
    }

    // Plain and designed records: the headings, each its own text; then the
    // groups' rows (their labels and figures are data) and the lines about
    // the whole class, which are all words.
    void theReportsTableIsMarked_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral(PTALVIK_SAMPLE_RECORD);
        QTest::newRow("designed") << QStringLiteral(PTALVIK_DESIGNED_RECORD);
    }
    void theReportsTableIsMarked() {
        QFETCH(QString, path);
        const auto read = report::ReadRecordFile(path.toStdString());
        QVERIFY(std::holds_alternative<report::RecordFile>(read));
        const std::vector<report::Trial>& trials = std::get<report::RecordFile>(read).Trials;
        const std::vector<report::Group> groups = report::GroupTrials(trials);
        const std::string table =
            report::TextTable(report::Summarize(groups, report::ConditionOrder(trials)));
        QStringList lines = QString::fromStdString(table).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 3);
        for (const QString& heading : lines.takeFirst().split(QRegularExpression("  +")))
            QVERIFY2(heading.startsWith(kMark), qPrintable(heading));
        for (std::size_t i = 0; i < groups.size(); ++i)
            QVERIFY2(lines.takeFirst().startsWith(QString::fromStdString(groups[i].Participant)),
                     "a group's row");
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(kMark), qPrintable(line));
    }

    // The window's Japanese is its original, every space included.
    void theWindowsJapaneseIsTheOriginal() {
        const Speaking japanese("ja");
        QCOMPARE(PromptText(), kPrompt);
        QCOMPARE(InstructionLine(), kInstructionLine);
        QCOMPARE(LeftDiameterText() + QStringLiteral("120") + PixelsText() + RightDiameterText() +
                     QStringLiteral("128") + PixelsText(),
                 ResultLine(120, 128));
        QCOMPARE(
            SessionEndText() + QStringLiteral("1") + PressExitText(),
            QStringLiteral("セッション終了     記録した試行数 = 1     Exitボタンを押して下さい"));
    }

    // Each program's --help in Japanese: no run of English words left, every
    // option of the English one named, each description in the English
    // one's column of a terminal (a Japanese character takes two), no line
    // wider than 80 columns.
    void theHelpInJapanese_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("ptalvik") << QStringLiteral(PTALVIK_COMMAND);
        QTest::newRow("ptalvik-render") << QStringLiteral(PTALVIK_RENDER_COMMAND);
        QTest::newRow("ptalvik-report") << QStringLiteral(PTALVIK_REPORT_COMMAND);
    }
    void theHelpInJapanese() {
        QFETCH(QString, program);
        const QString english = Help(program, QStringLiteral("en"));
        const QString japanese = Help(program, QStringLiteral("ja"));
        QVERIFY(!english.isEmpty() && !japanese.isEmpty() && japanese != english);
        static const QRegularExpression words(
            QStringLiteral("\\b[A-Za-z][a-z']+( [a-z']+){2,}\\b"));
        for (const QString& line : japanese.split(u'\n')) {
            QVERIFY2(!words.match(line).hasMatch(), qPrintable(line));
            QVERIFY2(report::TerminalWidth(line.toStdString()) <= 80, qPrintable(line));
        }
        static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
        for (const QRegularExpressionMatch& match : option.globalMatch(english))
            QVERIFY2(japanese.contains(match.captured()), qPrintable(match.captured()));
        const QMap<QString, std::size_t> columns = DescriptionColumns(english);
        QCOMPARE(DescriptionColumns(japanese), columns);
    }

    // Qt's own texts in the windows speak Japanese from PTalvik's own
    // translation, where Qt has none installed: the error box's details
    // button, a text field's menu.
    void qtsOwnTextsInJapanese() {
        const Speaking japanese("ja");
        TranslateQtTexts();
        for (const QtText& text : kQtTexts)
            QVERIFY2(QCoreApplication::translate(text.Context, text.Source) !=
                         QString::fromUtf8(text.Source),
                     text.Source);
        QMessageBox box;
        box.setDetailedText(QStringLiteral("P01,A,1"));
        QStringList captions;
        for (const QPushButton* button : box.findChildren<QPushButton*>())
            captions << button->text();
        QVERIFY2(captions.contains(QStringLiteral("詳細を表示...")),
                 qPrintable(captions.join(u'|')));
        QLineEdit field(QStringLiteral("山田"));
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text();
        QVERIFY2(items.filter(QStringLiteral("コピー(&C)")).size() == 1,
                 qPrintable(items.join(u'|')));
    }

    // Its refusals: the file's name and line lead, the words are marked, the
    // cell's problem too.
    void theReportsRefusalsAreMarked() {
        const auto empty = report::ParseRecordText("x.csv", "");
        Marked(std::get<report::InputError>(empty).Message);
        // A row of empty cells: the participant's is the first refused.
        const auto badCell = report::ParseRecordText(
            "x.csv",
            record::HeaderLine() + "\n" + std::string(record::Columns.size() - 1, ',') + "\n");
        const QString message =
            QString::fromStdString(std::get<report::InputError>(badCell).Message);
        QVERIFY2(message.startsWith(QStringLiteral("x.csv:2: ") + kMark), qPrintable(message));
        QVERIFY2(message.count(kMark) == 2, qPrintable(message));
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
