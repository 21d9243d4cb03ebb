// The forced-choice procedures without a window: constant stimuli's blocks
// and counts, the staircases' steps, reversals, stopping rules and floor,
// the levels in pixels and in percent made pixels for a screen, each
// seed's order the same on every run.
#include "session/Amounts.h"
#include "session/ConstantStimuli.h"
#include "session/MakeProcedure.h"
#include "session/Staircase.h"

#include <QtTest>

#include <algorithm>
#include <map>

using namespace session;

namespace {

// Answers "the adjustable circle looks larger" above `pse`.
struct Observer {
    std::int32_t Pse = 0;
    bool operator()(std::int32_t offset) const { return offset > Pse; }
};

struct Played {
    std::vector<Offer> Offers;
    std::vector<bool> Reversals;
};

Played Play(Procedure& procedure, Observer observer, int most = 10000) {
    Played played;
    while (!procedure.Finished() && most-- > 0) {
        const Offer offer = procedure.Next();
        played.Offers.push_back(offer);
        played.Reversals.push_back(procedure.Take(observer(offer.Offset)).Reversal);
    }
    return played;
}

// One staircase's offsets, in the order it was shown.
std::vector<std::int32_t> Track(const Played& played, const std::string& which) {
    std::vector<std::int32_t> offsets;
    for (const Offer& offer : played.Offers)
        if (offer.Staircase == which)
            offsets.push_back(offer.Offset);
    return offsets;
}

StaircaseSettings Settings(std::vector<std::int32_t> up, std::vector<std::int32_t> down) {
    StaircaseSettings settings;
    settings.StartBelow = -10;
    settings.StartAbove = 10;
    settings.UpSteps = std::move(up);
    settings.DownSteps = std::move(down);
    settings.Reversals = 4;
    settings.MaxTrials = 1000;
    settings.Floor = -49; // a base radius of 50
    return settings;
}

} // namespace

class ProcedureTest : public QObject {
    Q_OBJECT
  private slots:
    void constantShowsEachLevelOnceABlock() {
        const std::vector<std::int32_t> levels = {-6, -3, 0, 3, 6};
        ConstantStimuli constant(levels, 7, 42);
        const Played played = Play(constant, {});
        QCOMPARE(played.Offers.size(), std::size_t(35));
        for (std::size_t block = 0; block < 7; ++block) {
            std::vector<std::int32_t> shown;
            for (std::size_t i = 0; i < levels.size(); ++i)
                shown.push_back(played.Offers[block * levels.size() + i].Offset);
            std::sort(shown.begin(), shown.end());
            QCOMPARE(shown, levels);
        }
        for (const Offer& offer : played.Offers)
            QVERIFY(offer.Staircase.empty());
        QVERIFY(std::none_of(played.Reversals.begin(), played.Reversals.end(),
                             [](bool reversal) { return reversal; }));
    }

    void constantOrderComesFromTheSeed() {
        const std::vector<std::int32_t> levels = {1, 2, 3, 4, 5, 6, 7, 8};
        QCOMPARE(ConstantStimuli(levels, 4, 9).Order(), ConstantStimuli(levels, 4, 9).Order());
        QVERIFY(ConstantStimuli(levels, 4, 9).Order() != ConstantStimuli(levels, 4, 10).Order());
        // Worked out with NumPy's MT19937 seeded as std::mt19937 is, through
        // the same draw and the same Fisher-Yates from the last place down.
        const std::vector<std::int32_t> seed1 = {8, 3, 2, 5, 7, 1, 4, 6};
        QCOMPARE(ConstantStimuli(levels, 1, 1).Order(), seed1);
    }

    void staircaseStepsAndReversals() {
        // An observer whose point of equality is at 0: from 10 the staircase
        // comes down by 4 until the first "smaller", then turns, each turn
        // taking the next size.
        Staircase staircase(Settings({4, 2, 1}, {4, 2, 1}), 3);
        const Played played = Play(staircase, {0});
        const std::vector<std::int32_t> above = {10, 6, 2, -2, 0, 2, 1, 0, 1};
        QCOMPARE(Track(played, "above"), above);
        const std::vector<std::int32_t> below = {-10, -6, -2, 2, 0, 1, 0};
        QCOMPARE(Track(played, "below"), below);
        QCOMPARE(staircase.ReversalsOf(true), 4);
        QCOMPARE(staircase.ReversalsOf(false), 4);
        QCOMPARE(std::count(played.Reversals.begin(), played.Reversals.end(), true), 8);
        // The reversal is marked on the answer that turned the track.
        std::map<std::string, std::vector<bool>> turned;
        for (std::size_t i = 0; i < played.Offers.size(); ++i)
            turned[played.Offers[i].Staircase].push_back(played.Reversals[i]);
        const std::vector<bool> aboveTurns = {false, false, false, true, false,
                                              true,  false, true,  true};
        QCOMPARE(turned["above"], aboveTurns);
    }

    void staircaseStepsUpAndDownApart() {
        // Up by 3, down by 1: an observer at 0 is approached from above one
        // pixel at a time, and from below three at a time.
        Staircase staircase(Settings({3}, {1}), 5);
        const Played played = Play(staircase, {0});
        const std::vector<std::int32_t> below = {-10, -7, -4, -1, 2, 1, 0, 3, 2, 1, 0};
        QCOMPARE(Track(played, "below"), below);
        const std::vector<std::int32_t> above = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 3, 2, 1, 0, 3};
        QCOMPARE(Track(played, "above"), above);
    }

    void staircaseStopsAtMaxTrialsOrReversals() {
        StaircaseSettings settings = Settings({1}, {1});
        settings.MaxTrials = 7;
        Staircase capped(settings, 1);
        QCOMPARE(Play(capped, {0}).Offers.size(), std::size_t(7));

        // Once one staircase has its reversals the other goes on alone.
        settings = Settings({1}, {1});
        settings.StartAbove = 30;
        settings.Reversals = 2;
        Staircase uneven(settings, 1);
        const Played played = Play(uneven, {0});
        QCOMPARE(uneven.ReversalsOf(false), 2);
        QCOMPARE(uneven.ReversalsOf(true), 2);
        const auto last = std::find_if(played.Offers.rbegin(), played.Offers.rend(),
                                       [](const Offer& o) { return o.Staircase == "below"; });
        const auto trailing = static_cast<std::size_t>(last - played.Offers.rbegin());
        QVERIFY2(trailing > 10, "the staircase from above should end well after the other");
    }

    void staircaseKeepsOnePixelOfRadius() {
        StaircaseSettings settings = Settings({2}, {5});
        settings.StartBelow = -60; // below the floor: raised to it
        settings.MaxTrials = 40;
        Staircase staircase(settings, 8);
        // An observer who sees the adjustable circle larger at any size.
        const Played played = Play(staircase, {-1000});
        for (const Offer& offer : played.Offers)
            QVERIFY2(offer.Offset >= -49, qPrintable(QString::number(offer.Offset)));
        QCOMPARE(Track(played, "below").front(), -49);
        QCOMPARE(Track(played, "above").back(), -49);
    }

    void staircaseInterleavingComesFromTheSeed() {
        const auto labels = [](std::uint32_t seed) {
            Staircase staircase(Settings({2, 1}, {2, 1}), seed);
            std::string order;
            for (const Offer& offer : Play(staircase, {0}).Offers)
                order += offer.Staircase[0];
            return order;
        };
        QCOMPARE(labels(21), labels(21));
        QVERIFY(labels(21) != labels(22));
        const std::string order = labels(21);
        QVERIFY(order.find('a') != std::string::npos && order.find('b') != std::string::npos);
    }

    void psiRunsItsTrialsAndEstimatesEachTime() {
        ChoiceOptions options;
        options.Kind = ProcedureKind::Psi;
        options.Levels = {{-20, false}, {20, false}};
        options.Trials = 60;
        auto made = MakeProcedure(options, options.Kind, 50, 1);
        auto& psi = *std::get<std::unique_ptr<Procedure>>(made);
        QCOMPARE(psi.Name(), "psi");
        int trials = 0;
        Outcome last;
        while (!psi.Finished()) {
            const Offer offer = psi.Next();
            QVERIFY(offer.Offset >= -20 && offer.Offset <= 20 && offer.Staircase.empty());
            last = psi.Take(offer.Offset > 3);
            QVERIFY(last.Estimate && !last.Reversal);
            QVERIFY(last.Estimate->Low <= last.Estimate->Pse &&
                    last.Estimate->Pse <= last.Estimate->High);
            ++trials;
        }
        QCOMPARE(trials, 60);
        // A noiseless observer: the true point of equality lies between 3 and 4.
        QVERIFY2(last.Estimate->Low <= 4 && last.Estimate->High >= 3 &&
                     std::abs(last.Estimate->Pse - 3.5) < 1.5,
                 qPrintable(QStringLiteral("%1 [%2, %3]")
                                .arg(last.Estimate->Pse)
                                .arg(last.Estimate->Low)
                                .arg(last.Estimate->High)));
        options.Levels = {{1, true}, {2, true}}; // both 0 px on a 20 px radius
        QVERIFY(std::holds_alternative<std::string>(MakeProcedure(options, options.Kind, 20, 1)));
    }

    void amountsMadePixels_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("baseRadius");
        QTest::addColumn<int>("pixels");
        QTest::newRow("pixels") << "-6" << 58 << -6;
        QTest::newRow("pixels rounded") << "2.5" << 58 << 3;
        QTest::newRow("minus half away from zero") << "-2.5" << 58 << -3;
        QTest::newRow("5 % of 58") << "5%" << 58 << 3;        // 2.9
        QTest::newRow("-2.5 % of 58") << "-2.5%" << 58 << -1; // -1.45
        QTest::newRow("20 % of 58") << "20%" << 58 << 12;     // 11.6
        QTest::newRow("20 % of 400") << "20%" << 400 << 80;
        QTest::newRow("-100 % leaves nothing") << "-100%" << 58 << -58;
    }
    void amountsMadePixels() {
        QFETCH(QString, level);
        QFETCH(int, baseRadius);
        QFETCH(int, pixels);
        const auto parsed = ParseLevels(level.toStdString());
        QVERIFY(std::holds_alternative<std::vector<Amount>>(parsed));
        QCOMPARE(ToPixels(std::get<std::vector<Amount>>(parsed).at(0), baseRadius), pixels);
    }

    void rangesInPixelsAndPercent() {
        const auto range = ParseLevels("-20%:20%:10%");
        const std::vector<Amount> percent = {
            {-20, true}, {-10, true}, {0, true}, {10, true}, {20, true}};
        QCOMPARE(std::get<std::vector<Amount>>(range), percent);
        const auto fractional = ParseLevels("-0.3:0.3:0.1");
        QCOMPARE(std::get<std::vector<Amount>>(fractional).size(), std::size_t(7));
    }

    void levelsTooSmallForTheScreenAreRefused() {
        ChoiceOptions options;
        options.Kind = ProcedureKind::Constant;
        options.Levels = {{-9, false}, {0, false}};
        QVERIFY(std::holds_alternative<std::unique_ptr<Procedure>>(
            MakeProcedure(options, options.Kind, 10, 1)));
        options.Levels = {{-10, false}, {0, false}};
        const auto refused = MakeProcedure(options, options.Kind, 10, 1);
        QVERIFY(std::holds_alternative<std::string>(refused));
        QVERIFY(std::get<std::string>(refused).find("-10") != std::string::npos);
        // -50 % of a 30 px radius is 15 px: fine; of a 1 px radius, 0.5 rounds to -1.
        options.Levels = {{-50, true}};
        QVERIFY(std::holds_alternative<std::unique_ptr<Procedure>>(
            MakeProcedure(options, options.Kind, 30, 1)));
        QVERIFY(std::holds_alternative<std::string>(MakeProcedure(options, options.Kind, 1, 1)));

        options.Kind = ProcedureKind::Staircase;
        options.Levels = {{-10, true}, {10, true}};
        options.UpSteps = options.DownSteps = {{1, true}};
        QVERIFY(std::holds_alternative<std::unique_ptr<Procedure>>(
            MakeProcedure(options, options.Kind, 60, 1)));
        // 1 % of 40 px is 0.4 px: no step at all on that screen.
        const auto noStep = MakeProcedure(options, options.Kind, 40, 1);
        QVERIFY(std::holds_alternative<std::string>(noStep));
        QVERIFY(std::get<std::string>(noStep).find("step") != std::string::npos);
    }
};

QTEST_MAIN(ProcedureTest)
#include "procedure_test.moc"
