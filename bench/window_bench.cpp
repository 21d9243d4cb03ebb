// The program's own work, timed in-process on Qt's offscreen platform with
// screens from 1280 x 720 to 7680 x 4320, each benchmark checking that the
// window shows what it should once it is done:
// - KeyPress: one N or M press, its handler and the window update it causes
//   (CPU time), and how many pixels a press changes;
// - KeyFlood: 1000 presses queued at once, to the final scene painted (real
//   time), every press applied;
// - Go: the trial start, from the click to the painted scene (real time).
#include "forms/Application.h"
#include "window/UTalvik.h"

#include <benchmark/benchmark.h>

#include <QtTest>

#include <chrono>
#include <memory>

namespace {

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kScreens[] = {{1280, 720}, {1920, 1080}, {3840, 2160}, {7680, 4320}};
constexpr int kFlood = 1000;

int gArgc = 1;
char gName[] = "window_bench";
char* gArgv[] = {gName, nullptr};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The program as just started on the screen of the given size, its window
// active and showing the Waiting screen.
class Program {
  public:
    explicit Program(ScreenSize size) : size_(size) {
        LeftCenterX = RightCenterX = CenterY = BaseRadius = RadiusOffset = 0;
        Adjusting = false;
        application_ = std::make_unique<TApplication>(gArgc, gArgv);
        Application->Initialize();
        Application->CreateForm(Form1);
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->geometry().size() == QSize(size.width, size.height)) {
                Form1->setScreen(screen);
                Form1->move(screen->geometry().topLeft() + Form1->pos());
            }
        }
        Form1->installEventFilter(&counter_);
        Form1->Show();
        active_ = QTest::qWaitForWindowActive(Form1);
    }
    ~Program() {
        application_.reset();
        Form1 = nullptr;
    }

    // Lets the event loop run until the window has painted and nothing more
    // waits to be painted; false if it never painted.
    bool SettlePainting() {
        const int before = counter_.paints;
        for (int pass = 0; pass < 1000; ++pass) {
            const int painted = counter_.paints;
            QCoreApplication::processEvents();
            if (counter_.paints == painted && painted > before)
                return true;
        }
        return false;
    }
    // Lets the event loop run until the window has painted once.
    bool AwaitPaint() {
        const int before = counter_.paints;
        for (int pass = 0; pass < 1000 && counter_.paints == before; ++pass)
            QCoreApplication::processEvents();
        return counter_.paints > before;
    }
    int Paints() const { return counter_.paints; }

    void ClickGo() { QTest::mouseClick(Form1->GOButton, Qt::LeftButton); }
    // A trial started and painted: what is wrong with the window, or nothing.
    const char* StartTrial() {
        ClickGo();
        SettlePainting();
        return Fault();
    }

    // What is wrong with the window, or nothing.
    const char* Fault() const {
        if (!active_)
            return "the window never became active";
        if (Adjusting &&
            (Form1->ClientWidth() != size_.width || Form1->ClientHeight() != size_.height))
            return "the window did not fill the screen";
        return nullptr;
    }
    // Whether the window system holds exactly the canvas.
    static bool ShowsCanvas() {
        const QImage shown = Form1->screen()->grabWindow(Form1->winId()).toImage();
        const QRect client(0, 0, Form1->ClientWidth(), Form1->ClientHeight());
        // The buttons stand over the top-left corner; the figures are below.
        const QRect below = client.adjusted(0, 4 * Form1->ExitButton->Height(), 0, 0);
        return shown.convertToFormat(QImage::Format_RGB32).copy(below) ==
               Form1->Canvas->Image().copy(below);
    }

  private:
    ScreenSize size_;
    std::unique_ptr<TApplication> application_;
    PaintCounter counter_;
    bool active_ = false;
};

// One press and the paint it causes; kept out of line so that a profiler can
// count exactly this (valgrind --toggle-collect='*PressAndPaint*').
[[gnu::noinline]] bool PressAndPaint(Program& program, char key) {
    QTest::keyClick(Form1, key);
    return program.AwaitPaint();
}

// How many pixels of the canvas one M press changes: what a press's cost
// should follow. The press is undone afterwards.
int ChangedPixels(Program& program) {
    const QImage before = Form1->Canvas->Image().copy();
    PressAndPaint(program, 'm');
    const QImage& after = Form1->Canvas->Image();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            changed += a[x] != b[x];
    }
    PressAndPaint(program, 'n');
    return changed;
}

ScreenSize SizeOf(const benchmark::State& state) {
    return ScreenSize{int(state.range(0)), int(state.range(1))};
}

void KeyPress(benchmark::State& state) {
    Program program(SizeOf(state));
    if (const char* fault = program.StartTrial()) {
        state.SkipWithError(fault);
        return;
    }
    // Counted at the trial's start, so every run counts the same press.
    const int changed = ChangedPixels(program);
    bool grow = true;
    const int paintsBefore = program.Paints();
    for (auto _ : state) {
        if (!PressAndPaint(program, grow ? 'm' : 'n')) {
            state.SkipWithError("a key press was never painted");
            return;
        }
        grow = !grow;
    }
    state.counters["paints"] =
        benchmark::Counter(program.Paints() - paintsBefore, benchmark::Counter::kAvgIterations);
    state.counters["changed"] = changed;
    program.SettlePainting();
    if (!Program::ShowsCanvas())
        state.SkipWithError("the window does not show the canvas");
}

void KeyFlood(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Program program(SizeOf(state));
    if (const char* fault = program.StartTrial()) {
        state.SkipWithError(fault);
        return;
    }
    bool grow = true;
    int paints = 0;
    for (auto _ : state) {
        const int target = RadiusOffset + (grow ? kFlood : -kFlood);
        const char key = grow ? 'm' : 'n';
        const Qt::Key code = grow ? Qt::Key_M : Qt::Key_N;
        const int paintsBefore = program.Paints();
        const Clock::time_point start = Clock::now();
        // A held key: presses and releases as auto-repeat delivers them,
        // all waiting in the queue before the first is handled.
        for (int i = 0; i < kFlood; ++i) {
            QCoreApplication::postEvent(
                Form1, new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, QString(key), true));
            QCoreApplication::postEvent(
                Form1, new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, QString(key), true));
        }
        while (RadiusOffset != target)
            QCoreApplication::processEvents();
        if (!program.SettlePainting()) {
            state.SkipWithError("the final scene was never painted");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        paints += program.Paints() - paintsBefore;
        state.PauseTiming();
        const bool shown = Program::ShowsCanvas();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the window does not show the final scene");
            return;
        }
        grow = !grow;
    }
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

void Go(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    int paints = 0;
    for (auto _ : state) {
        Program program(SizeOf(state));
        const int paintsBefore = program.Paints();
        const Clock::time_point start = Clock::now();
        program.ClickGo();
        const bool painted = program.SettlePainting();
        paints += program.Paints() - paintsBefore;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (const char* fault = program.Fault()) {
            state.SkipWithError(fault);
            return;
        }
        if (!painted || !Program::ShowsCanvas()) {
            state.SkipWithError("the trial's scene was never painted");
            return;
        }
    }
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const ScreenSize& s : kScreens)
        b->Args({s.width, s.height});
    b->ArgNames({"w", "h"});
}

BENCHMARK(KeyPress)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyFlood)
    ->Args({3840, 2160})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(Go)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

// Screens side by side, without window frames, at 96 dots per inch.
QString WriteScreens() {
    QString screens;
    int x = 0;
    for (const ScreenSize& s : kScreens) {
        if (!screens.isEmpty())
            screens += QStringLiteral(",");
        screens += QStringLiteral(R"({"name": "%1x%2", "x": %3, "y": 0, "width": %1,
            "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                       .arg(s.width)
                       .arg(s.height)
                       .arg(x);
        x += s.width;
    }
    static QTemporaryFile file(QDir::tempPath() + QStringLiteral("/ptalvik-screens-XXXXXX.json"));
    if (!file.open())
        return {};
    file.write(QStringLiteral(R"({"synchronousWindowSystemEvents": false,
        "windowFrameMargins": false, "screens": [%1]})")
                   .arg(screens)
                   .toUtf8());
    file.flush();
    return file.fileName();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const QString screens = WriteScreens();
    if (screens.isEmpty())
        return 1;
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
