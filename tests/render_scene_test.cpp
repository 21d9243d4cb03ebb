// ptalvik-render's image against the window's own canvas: a trial on the
// real main window, on a screen of the size the test is run with, and the
// tool asked for the same client size and offset must give the same pixels.
#include "forms/Application.h"
#include "tests/support/Keys.h"
#include "tests/support/Renderer.h"
#include "tests/support/RunningProgram.h"
#include "window/UTalvik.h"

#include <QtTest>

#include <memory>

namespace {

// Where the differences lie, for a failure message worth reading.
QString Difference(const QImage& actual, const QImage& expected) {
    // Must come first: the loops below use the bounds of the actual image to read both images.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // The counter goes up only when the pixels differ, because && stops at the first false
            // part. It is 0 only at the first difference, so the point kept is the topmost one,
            // leftmost in its row.
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
        }
    }
    // An empty string means that the images are equal; the test relies on this.
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)")
        .arg(count)
        .arg(first.x())
        .arg(first.y());
}

} // namespace

class RenderSceneTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RunningProgram> program_;

  private slots:
    // Runs before each data row, so every row gets a newly started program.
    void init() {
        program_ = std::make_unique<RunningProgram>();
        QVERIFY(program_->Started());
    }

    void cleanup() { program_.reset(); }

    void imageEqualsTheWindowCanvas_data() {
        QTest::addColumn<int>("startOffset"); // left over from an earlier trial
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("secondTrial"); // Show, then GO again
        QTest::addColumn<int>("askedOffset");  // given to ptalvik-render

        QTest::newRow("fresh trial") << 0 << "" << false << 0;
        QTest::newRow("five presses of N") << 0 << "nnnnn" << false << -5;
        QTest::newRow("seven presses of M") << 0 << "mmmmmmm" << false << 7;
        // The keys are typed in the first trial only, so the second must carry over the offset of
        // -3.
        QTest::newRow("second trial over the result line") << 0 << "nnn" << true << -3;
        // Both sides get the raw -100000, so each has to apply the lower limit itself and arrive
        // at the same radius.
        QTest::newRow("offset below the floor") << -100000 << "" << false << -100000;
    }

    void imageEqualsTheWindowCanvas() {
        QFETCH(int, startOffset);
        QFETCH(QString, keys);
        QFETCH(bool, secondTrial);
        QFETCH(int, askedOffset);

        // Set before the click on GO, so the trial starts from the row's offset and not from one
        // left by an earlier row.
        RadiusOffset = startOffset;
        QTest::mouseClick(Form1->GOButton, Qt::LeftButton);
        TypeAtFocus(keys);
        if (secondTrial) {
            QTest::mouseClick(Form1->ShowButton, Qt::LeftButton);
            QTest::mouseClick(Form1->GOButton, Qt::LeftButton);
        }
        // The canvas has to be compared while a trial is still running.
        QVERIFY(Adjusting);
        const QSize client(Form1->ClientWidth(), Form1->ClientHeight());
        QCOMPARE(client, QGuiApplication::primaryScreen()->size());

        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString path = directory.filePath(QStringLiteral("scene.png"));
        QProcess render;
        // The resolution is taken from the screen the window is on, and rounded because --ppi
        // takes whole numbers only.
        StartRenderer(
            render,
            {QStringLiteral("--size"),
             QStringLiteral("%1x%2").arg(client.width()).arg(client.height()),
             QStringLiteral("--offset"), QString::number(askedOffset), QStringLiteral("--ppi"),
             QString::number(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY())),
             QStringLiteral("-o"), path});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        QCOMPARE(render.readAllStandardError(), QByteArray());

        const QImage image(path, "png");
        // Cuts the canvas to the client area, the size the tool was asked for.
        const QImage canvas = Form1->Canvas->Image().copy(QRect(QPoint(0, 0), client));
        // RGB32 makes every pixel opaque, so the file's alpha channel cannot cause a difference.
        const QString difference = Difference(image.convertToFormat(QImage::Format_RGB32), canvas);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Unlike the command's own tests, this one shows a real window and so needs a full application
// object.
QTEST_MAIN(RenderSceneTest)
#include "render_scene_test.moc"
