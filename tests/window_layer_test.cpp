// What the window layer does with an error escaping a handler, and the
// application title its error boxes carry.
#include "forms/Button.h"
#include "forms/Exceptions.h"
#include "forms/Form.h"
#include "forms/definition/FormReader.h"

#include <QMessageBox>
#include <QtTest>

#include <stdexcept>

// A form with one button whose click runs whatever the test has put in failure, so an error can be
// thrown from inside a real handler.
class TThrowingForm : public TForm {
    Q_OBJECT
  public:
    TButton* FailButton = nullptr;
    // Set this before any click: calling an empty std::function throws std::bad_function_call,
    // which would pass for the handler's own error.
    std::function<void()> failure;
    int completed = 0;
    void FailButtonClick(TObject*) {
        failure();
        // Reached only if failure returned, so a throw leaves the count as it was.
        ++completed;
    }

    TThrowingForm() {
        // The definition text names both the field and the handler, so they are registered before
        // it is read.
        RegisterField(QStringLiteral("FailButton"), FailButton);
        RegisterHandler(QStringLiteral("FailButtonClick"), &TThrowingForm::FailButtonClick);
        ReadForm(*this, QStringLiteral("TEST"),
                 QStringLiteral("object ThrowingForm: TThrowingForm\n"
                                "  object FailButton: TButton\n"
                                "    Width = 75\n"
                                "    Height = 25\n"
                                "    OnClick = FailButtonClick\n"
                                "  end\n"
                                "end\n"));
    }
};

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
};

// Closes every message box that opens, noting what it showed.
class BoxWatcher : public QObject {
  public:
    QList<SeenBox> seen;

    // Polls every 5 ms. A modal box's own event loop still delivers timer events, so the box can
    // be closed while the click that raised it is waiting.
    BoxWatcher() { startTimer(5); }

  protected:
    void timerEvent(QTimerEvent*) override {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        seen.append({box->windowTitle(), box->text(), box->icon(), buttons});
        box->accept();
    }
};

class WindowLayerTest : public QObject {
    Q_OBJECT
  private slots:
    void errorInAHandlerShowsABoxAndTheLoopGoesOn_data() {
        QTest::addColumn<QString>("message"); // none: EAbort, which shows nothing
        QTest::addColumn<QString>("shown");

        QTest::newRow("silent abort") << QString() << QString();
        QTest::newRow("full stop added") << "Disk full"
                                         << "Disk full.";
        QTest::newRow("ends in a full stop") << "Disk full."
                                             << "Disk full.";
        QTest::newRow("ends before the full stop") << "Disk full (C:)"
                                                   << "Disk full (C:)";
        // The stop added is the ASCII one even after Japanese text; the closing bracket in the row
        // above shows that not every ending gets one.
        QTest::newRow("Japanese") << "ディスクがいっぱいです"
                                  << "ディスクがいっぱいです.";
    }

    void errorInAHandlerShowsABoxAndTheLoopGoesOn() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        TThrowingForm form;
        form.failure = [message] {
            // QString() is null, which picks EAbort; an empty but non-null message would go on to
            // the runtime_error.
            if (message.isNull())
                throw EAbort();
            throw std::runtime_error(message.toStdString());
        };
        form.show();
        // Must exist before the click, or nothing here would close the box and the test would wait
        // in it.
        BoxWatcher watcher;

        QTest::mouseClick(form.FailButton, Qt::LeftButton);
        QCOMPARE(form.completed, 0);
        const qsizetype boxes = message.isNull() ? 0 : 1;
        QCOMPARE(watcher.seen.size(), boxes);
        if (boxes) {
            const SeenBox& box = watcher.seen.front();
            QCOMPARE(box.title, QStringLiteral("window_layer_test"));
            QCOMPARE(box.text, shown);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons.size(), 1);
        }

        // The program carries on: the next click runs the handler again.
        form.failure = [] {};
        QTest::mouseClick(form.FailButton, Qt::LeftButton);
        QCOMPARE(form.completed, 1);
        // Still the first click's count: a handler that succeeds must add no box.
        QCOMPARE(watcher.seen.size(), boxes);
    }

    // By these rows the title stops before the first full stop, keeps its first character and has
    // the rest in lower case: PTALVIK.V2.EXE gives PTALVIK, shown as Ptalvik.
    void titleIsTheFileNameUpToItsFirstFullStop_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");

        QTest::newRow("plain") << "ptalvik"
                               << "ptalvik";
        QTest::newRow("extension") << "PTalvik.exe"
                                   << "Ptalvik";
        QTest::newRow("two full stops") << "PTALVIK.V2.EXE"
                                        << "Ptalvik";
        QTest::newRow("first kept as is") << "pTALVIK"
                                          << "ptalvik";
    }

    void titleIsTheFileNameUpToItsFirstFullStop() {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QCOMPARE(TitleFromFileName(fileName), title);
    }
};

QTEST_MAIN(WindowLayerTest)
#include "window_layer_test.moc"
