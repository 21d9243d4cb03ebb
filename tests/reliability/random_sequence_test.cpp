// Long random runs of user events against the real program, from fixed
// seeds. After every event the invariants hold; a failure names its seed and
// the shortest event sequence from a fresh start that still breaks the same
// invariant.
#include "SequenceRunner.h"
#include "Shrink.h"
#include "tests/support/OffscreenScreens.h"

#include <QtTest>

#include <cstdio>

namespace {

// Screens the window can be moved to, down to where the pen width is 0, the
// text height 0 and the base radius 0.
const std::vector<QSize> kScreens = {{800, 600}, {1920, 1080}, {320, 240},
                                     {120, 90},  {640, 1},     {7, 7}};

} // namespace

#ifndef EVENTS_PER_SEED
#define EVENTS_PER_SEED 10000
#endif

class RandomSequenceTest : public QObject {
    Q_OBJECT
  private slots:
    void invariantsHoldAfterEveryEvent_data() {
        QTest::addColumn<unsigned>("seed");
        for (const unsigned seed : {1u, 20u, 300u, 4000u})
            QTest::addRow("seed %u", seed) << seed;
    }

    void invariantsHoldAfterEveryEvent() {
        QFETCH(unsigned, seed);
        SequenceRunner runner;
        EventSource source(seed, int(kScreens.size()));
        EventSequence events;
        int runStart = 0;
        for (int i = 0; i < EVENTS_PER_SEED; ++i) {
            if (runner.BetweenRuns())
                runStart = i;
            events.push_back(source.Next(runner.Away()));
            const std::optional<SequenceFailure> failure = runner.Step(events.back());
            if (failure)
                QFAIL(qPrintable(Report(seed, i, *failure,
                                        EventSequence(events.begin() + runStart, events.end()))));
        }
        runner.Reset();
        std::printf("seed %u: %d events, %d runs of the program, %d trials\n", seed,
                    EVENTS_PER_SEED, runner.Runs(), runner.Trials());
    }

  private:
    // The run that failed, from its fresh start, cut down to what it needs.
    static QString Report(unsigned seed, int index, const SequenceFailure& failure,
                          const EventSequence& run) {
        SequenceRunner replay;
        const auto failsTheSame = [&](const EventSequence& events) {
            const std::optional<SequenceFailure> again = replay.Play(events);
            return again && again->check == failure.check;
        };
        const EventSequence shortest =
            failsTheSame(run) ? ShortestFailing<TrialEvent>(run, failsTheSame, 400) : run;
        return QStringLiteral("seed %1: the %2 check failed after event %3: %4\n"
                              "  shortest sequence from a fresh start that fails it "
                              "(%5 of %6 events): %7")
            .arg(seed)
            .arg(failure.check)
            .arg(index)
            .arg(failure.detail)
            .arg(shortest.size())
            .arg(run.size())
            .arg(Describe(shortest));
    }
};

int main(int argc, char* argv[]) {
    UseTestScreens(kScreens);
    QApplication application(argc, argv);
    RandomSequenceTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "random_sequence_test.moc"
