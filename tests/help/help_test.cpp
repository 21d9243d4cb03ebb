// The lab's help as a user meets it: Help opens the guide in the chosen
// language, or says where it belongs; About names the version, the licence
// and the libraries; the menu and the buttons reach both.
#include "lab/help/About.h"
#include "lab/help/Guide.h"
#include "lab/help/HelpEntries.h"
#include "translations/Language.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

// Takes the place of the desktop's browser: the URLs it was asked to open.
class Browser : public QObject {
    Q_OBJECT
  public:
    // Qt looks the handler up by scheme and calls "open" by name, so open must stay a slot that
    // takes a QUrl. Only file URLs come here, which is what a guide on disk has.
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is registered for the whole process, so it must go with the object; otherwise a
    // later file URL would be sent to a destroyed receiver.
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened << url; }
};

namespace {

// Makes an empty file along with the folders above it. A failed QVERIFY here marks the test as
// failed but returns only from this function, so the caller carries on.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The text and title of the next modal box, which is then closed as a
// user would, with Escape.
struct SeenBox {
    // Both strings stay empty until a box has been seen, so a test can wait on the title.
    QString title;
    QString text;
};

// Must be called before the box is opened: a modal box keeps its caller waiting, and the timer
// then fires from the box's own event loop. The result is shared because the caller and the
// timer's lambda both hold it, and either may let go first.
std::shared_ptr<SeenBox> CloseNextBox() {
    auto seen = std::make_shared<SeenBox>();
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [seen, timer] {
        // Null when no modal widget is up or it is not a message box; the timer then tries again
        // 10 ms later.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Deletion waits for the event loop, so the lambda can still finish. Stopping before the
        // key press keeps a further tick from catching a second box.
        timer->deleteLater();
        timer->stop();
        *seen = {box->windowTitle(), box->text()};
        QTest::keyClick(box, Qt::Key_Escape);
    });
    timer->start(10);
    return seen;
}

// The choice outlasts the test that made it, so each test that depends on the language sets its
// own first.
void SetLanguage(const char* language) {
    std::vector<std::string> arguments{"--language", language};
    QVERIFY(SetUpLanguage(arguments).isEmpty());
    QCOMPARE(ChosenLanguage(), QString::fromLatin1(language));
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
  private slots:
    void guideFoundInLanguageOrEnglish_data();
    void guideFoundInLanguageOrEnglish();
    void guideOpenedBesideTheProgram();
    void missingGuideSaysWhere();
    void aboutNamesVersionLicenceAndLibraries();
    void aboutSaysWhereTheLicencesAre();
    void menuAndButtonsReachGuideAndAbout();
};

// Folder "a" is searched before "b", and an empty expected path means that no guide is found.
void HelpTest::guideFoundInLanguageOrEnglish_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Japanese") << QStringList{"a/en.html", "a/ja.html"} << "ja"
                              << "a/ja.html";
    QTest::newRow("no Japanese: English") << QStringList{"a/en.html"} << "ja"
                                          << "a/en.html";
    QTest::newRow("first folder empty") << QStringList{"b/ja.html"} << "ja"
                                        << "b/ja.html";
    // The order of folders outranks the language: English in "a" is taken although "b" has the
    // Japanese guide.
    QTest::newRow("first folder wins") << QStringList{"a/en.html", "b/ja.html"} << "ja"
                                       << "a/en.html";
    // Files are there, but none is named for the language asked for or for English.
    QTest::newRow("none") << QStringList{"a/de.html", "b/index.html"} << "ja"
                          << "";
}

void HelpTest::guideFoundInLanguageOrEnglish() {
    QFETCH(QStringList, files);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QDir dir(root.path());
    for (const QString& file : files)
        Touch(dir.filePath(file));
    const QString found = lab::GuideFile({dir.filePath("a"), dir.filePath("b")}, language);
    // The empty case is kept apart because filePath of an empty name gives the folder's own path,
    // not an empty string.
    QCOMPARE(found, expected.isEmpty() ? QString() : dir.filePath(expected));
}

// The build puts the guide beside the program, as the Windows packages do.
void HelpTest::guideOpenedBesideTheProgram() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* language : {"ja", "en"}) {
        // Else Help would wait on its box saying the guide is missing.
        QVERIFY(here.exists(QStringLiteral("guide/%1.html").arg(language)));
        SetLanguage(language);
        // A new one for each language, so the list compared below holds just this pass's URL.
        Browser browser;
        lab::OpenGuide(nullptr);
        QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(here.filePath(
                                     QStringLiteral("guide/%1.html").arg(language)))});
        // Opening the right path is not enough: an empty or stub page of 1000 bytes or less fails
        // too.
        QVERIFY(QFileInfo(browser.opened.front().toLocalFile()).size() > 1000);
    }
}

void HelpTest::missingGuideSaysWhere() {
    SetLanguage("en");
    QTemporaryDir root;
    // Neither folder is created, so the search has nothing to find and the message must list both.
    const QStringList folders{QDir(root.path()).filePath("guide"), root.path() + "/share"};
    Browser browser;
    const auto seen = CloseNextBox();
    lab::OpenGuideFrom(folders, nullptr);
    QVERIFY(browser.opened.isEmpty());
    QCOMPARE(seen->title, QString("Teacher's guide"));
    for (const QString& folder : folders)
        QVERIFY2(seen->text.contains(QDir::toNativeSeparators(folder)), qPrintable(seen->text));
}

void HelpTest::aboutNamesVersionLicenceAndLibraries() {
    SetLanguage("en");
    // The text depends on the folder passed in; the strings checked here are expected whatever
    // that folder holds.
    const QString text = lab::AboutText(QDir::tempPath());
    for (const QString& expected :
         {QString("PTalvik " PTALVIK_VERSION), QString("GNU General Public License as published"),
          QString("version 3 of the License or (at your option) any later version"),
          QString("Qt %1").arg(qVersion()), QString("Boost 1."),
          QString("Boost Software License 1.0")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // Qt Charts where the build draws the plot with it, and only there.
    QCOMPARE(text.contains("Qt Charts"), bool(PTALVIK_PLOT));

    QWidget window;
    const auto seen = CloseNextBox();
    lab::ShowAbout(&window);
    QCOMPARE(seen->title, QString("About PTalvik"));
    // The box must show the text made for the program's own folder, not for the temporary one used
    // above.
    QCOMPARE(seen->text, lab::AboutText(QCoreApplication::applicationDirPath()));
}

// The licences folder of the Windows packages, Debian's copyright file on
// Linux; neither named where neither is.
void HelpTest::aboutSaysWhereTheLicencesAre() {
    QTemporaryDir root;
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("bin"));
    // Checked while "bin" has nothing beside it, since the files made below would change the
    // answer.
    QVERIFY(!lab::AboutText(dir.filePath("bin")).contains("full texts"));
    // Found from "bin" by way of its parent, as in an installed tree: bin and share are
    // neighbours.
    Touch(dir.filePath("share/doc/ptalvik/copyright"));
    QVERIFY(lab::AboutText(dir.filePath("bin"))
                .contains(QDir::toNativeSeparators(dir.filePath("share/doc/ptalvik/copyright"))));
    // Here the licences lie inside the program's folder, not beside it.
    QVERIFY(dir.mkpath("windows/licences"));
    QVERIFY(lab::AboutText(dir.filePath("windows"))
                .contains(QDir::toNativeSeparators(dir.filePath("windows/licences"))));
}

void HelpTest::menuAndButtonsReachGuideAndAbout() {
    SetLanguage("en");
    const QUrl guide =
        QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath("guide/en.html"));
    QWidget window;
    QMenuBar bar(&window);
    QMenu* menu = lab::AddHelpMenu(bar, &window);
    QCOMPARE(menu->title(), QString("&Help"));
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    QCOMPARE(texts, (QStringList{"&Teacher's guide", "&About PTalvik"}));
    {
        Browser browser;
        // The guide is the first action and About the last; the texts compared above fix that
        // order.
        menu->actions().front()->trigger();
        QCOMPARE(browser.opened, QList<QUrl>{guide});
        QCOMPARE(menu->actions().front()->shortcut(), QKeySequence(QKeySequence::HelpContents));
    }
    {
        const auto seen = CloseNextBox();
        menu->actions().back()->trigger();
        QCOMPARE(seen->title, QString("About PTalvik"));
    }

    QDialog dialog;
    auto* row = new QHBoxLayout(&dialog);
    // The stretch and Start go in first, so the test shows that the help buttons are put in front
    // of what the row already holds.
    row->addStretch();
    row->addWidget(new QPushButton("&Start", &dialog));
    lab::AddHelpButtons(*row, &dialog);
    QList<QPushButton*> help;
    // A stretch item has no widget, so a button missing from either place gives null and is caught
    // by the check below.
    for (int i = 0; i < 2; ++i)
        help << qobject_cast<QPushButton*>(row->itemAt(i)->widget());
    QVERIFY(help[0] && help[1]);
    QCOMPARE(help[0]->text(), QString("&Help"));
    QCOMPARE(help[1]->text(), QString("Abo&ut"));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Shortcuts and access keys work only in the active window, so the keys must wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    {
        Browser browser;
        QTest::keyClick(&dialog, Qt::Key_F1);
        QCOMPARE(browser.opened, (QList<QUrl>{guide}));
        // An access key clicks its button a moment later, as a mouse would.
        QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
        // The same browser is still listening, so the list now holds the F1 opening and this one.
        QTRY_COMPARE(browser.opened, (QList<QUrl>{guide, guide}));
    }
    {
        const auto seen = CloseNextBox();
        QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
        // The title is empty until the timer has read the box, so this keeps the event loop
        // running until the click has opened it.
        QTRY_COMPARE(seen->title, QString("About PTalvik"));
    }
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
