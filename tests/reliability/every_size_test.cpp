// A whole trial (GO, 50 N, 50 M, Show) at every client height from 1 to 300
// and at client widths from 1 to 7680 in coarse steps, each on a fresh
// program: the client area shows exactly the trial's picture after every
// step. Each size is a screen of Qt's offscreen platform that the window is
// moved to before GO maximizes it there.
#include "ExpectedTrial.h"
#include "tests/support/OffscreenScreens.h"
#include "tests/support/RunningProgram.h"
#include "window/UTalvik.h"

#include <QtTest>

#ifndef WIDTH_STEP
// Can be set from the build. A step of 97 gives 78 widths from 128 to 7597; a smaller one tests
// more widths and takes longer.
#define WIDTH_STEP 97
#endif
#ifndef HEIGHT_SWEEP_WIDTH
#define HEIGHT_SWEEP_WIDTH 1280
#endif

namespace {

constexpr int kHeightSweepWidth = HEIGHT_SWEEP_WIDTH;
const int kWidthSweepHeights[] = {1, 300};

// Small widths are listed by hand, closer together than the step. The last width is added
// separately because the loop may step over it; a step that lands on 7680 only repeats that size.
std::vector<int> CoarseWidths() {
    std::vector<int> widths = {1, 2, 3, 4, 5, 7, 10, 13, 16, 24, 50, 99};
    for (int width = 128; width <= 7680; width += WIDTH_STEP)
        widths.push_back(width);
    widths.push_back(7680);
    return widths;
}

// The order matters: an entry's index is also its screen number, and the first 300 entries must be
// the height sweep because the test slots split the list at 300.
std::vector<QSize> Sizes() {
    std::vector<QSize> sizes;
    for (int height = 1; height <= 300; ++height)
        sizes.emplace_back(kHeightSweepWidth, height);
    for (const int height : kWidthSweepHeights) {
        for (const int width : CoarseWidths())
            sizes.emplace_back(width, height);
    }
    return sizes;
}

// Built before main runs, which hands it to UseTestScreens, so screens and trials share one list.
const std::vector<QSize> kSizes = Sizes();

// Looks for a single pure black pixel. An area outside the image leaves an empty rectangle, the
// loops do not run and the answer is false.
bool HasBlack(const QImage& image, const QRect& area) {
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) == qRgb(0, 0, 0))
                return true;
        }
    }
    return false;
}

} // namespace

class EverySizeTest : public QObject {
    Q_OBJECT

    // Returns an empty string when the trial at screen `index` shows what it must.
    static QString Trial(int index) {
        const QSize size = kSizes[index];
        // Local to the trial, so each return, early or not, ends the program and the next size
        // starts with fresh state.
        RunningProgram program;
        if (!program.Started())
            return QStringLiteral("the window never became active");
        MoveToScreen(*Form1, index);
        QTest::mouseClick(Form1->GOButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QSize client(Form1->ClientWidth(), Form1->ClientHeight());
        // Shows that GO really filled the screen; otherwise the later checks would run at a size
        // other than the one named.
        if (client != size)
            return QStringLiteral("maximized to %1x%2").arg(client.width()).arg(client.height());
        if (QApplication::focusWidget() != Form1)
            return QStringLiteral("the form does not hold the keyboard");

        // The picture is built with the program's own offset, which is then checked on its own
        // against the computed start value.
        ExpectedTrial expected(size, Form1->Canvas->Size(), Form1->Canvas->Font.Name,
                               Form1->ExitButton->Width(), Form1->ExitButton->Height(),
                               RadiusOffset);
        const stimulus::Layout& layout = expected.Layout();
        const std::int32_t lowest = stimulus::LowestRadiusOffset(layout);
        // A fresh program starts at 0 unless the layout's lowest offset is above that.
        const std::int32_t start = std::max(0, lowest);
        if (BaseRadius != layout.BaseRadius || RadiusOffset != start)
            return QStringLiteral("layout or offset wrong at the start");
        // Pen width and text height reach the canvas as computed, 0 included.
        if (Form1->Canvas->Pen.Width != size.height() / 200 ||
            Form1->Canvas->Font.Height != size.height() / 30)
            return QStringLiteral("pen %1, font height %2")
                .arg(Form1->Canvas->Pen.Width)
                .arg(Form1->Canvas->Font.Height);
        if (QString difference = expected.Compare(*Form1->Canvas); !difference.isEmpty())
            return QStringLiteral("after GO, ") + difference;
        // Height 0 is the face's default size, not nothing: the line shows
        // wherever it fits on the screen.
        const int textLeft = 2 * Form1->ExitButton->Width();
        // Compare alone would miss a line absent from both pictures, as the expected one is drawn
        // with the same canvas class, so the program's canvas is searched directly. With an Exit
        // button 75 wide, the text starts at 150 and the check needs a width of 190.
        if (size.height() >= 12 && size.width() >= textLeft + 40 &&
            !HasBlack(Form1->Canvas->Image(), QRect(textLeft, 0, 40, size.height())))
            return QStringLiteral("no instruction line");

        QTest::keyClicks(Form1, QString(50, u'N'));
        // The N presses stop at the lowest offset: from 0 with a lowest of -30, fifty of them end
        // at -30, not -50.
        const std::int32_t shrunk = std::max(start - 50, lowest);
        expected.SetOffset(shrunk);
        if (RadiusOffset != shrunk)
            return QStringLiteral("offset %1 after 50 N").arg(RadiusOffset);
        if (QString difference = expected.Compare(*Form1->Canvas); !difference.isEmpty())
            return QStringLiteral("after 50 N, ") + difference;

        // Counts from where the N presses stopped, so -30 grows to 20 and does not return to 0.
        const std::int32_t grown = RadiusOffset + 50;
        QTest::keyClicks(Form1, QString(50, u'M'));
        expected.SetOffset(grown);
        if (RadiusOffset != grown)
            return QStringLiteral("offset %1 after 50 M").arg(RadiusOffset);
        if (QString difference = expected.Compare(*Form1->Canvas); !difference.isEmpty())
            return QStringLiteral("after 50 M, ") + difference;

        QTest::mouseClick(Form1->ShowButton, Qt::LeftButton);
        expected.ShowResult(grown);
        // Read straight after the click, with no event processing in between, so Show must have
        // ended the trial within its own handler.
        if (Adjusting || Form1->GOButton->isHidden())
            return QStringLiteral("Show did not end the trial");
        if (QString difference = expected.Compare(*Form1->Canvas); !difference.isEmpty())
            return QStringLiteral("after Show, ") + difference;
        QCoreApplication::processEvents(); // the window paints what was drawn
        return {};
    }

    // Covers `first` up to but not including `end`. QVERIFY2 returns from this function on a
    // failure, so a sweep stops at its first bad size and names it.
    static void Sweep(std::size_t first, std::size_t end) {
        for (std::size_t index = first; index < end; ++index) {
            const QString fault = Trial(int(index));
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("client %1x%2: %3")
                                                     .arg(kSizes[index].width())
                                                     .arg(kSizes[index].height())
                                                     .arg(fault)));
        }
    }

  private slots:
    void everyHeightFrom1To300() { Sweep(0, 300); }
    // Starts where the 300 heights end and runs through the widths at height 1, then at height
    // 300.
    void widthsFrom1To7680() { Sweep(300, kSizes.size()); }
};

int main(int argc, char* argv[]) {
    // Must come before QApplication, whose constructor loads the platform plugin that provides the
    // screens.
    UseTestScreens(kSizes);
    QApplication application(argc, argv);
    EverySizeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "every_size_test.moc"
