/*
 * Carries a session from trial to trial over one or more arms, each a procedure with its own seed
 * and reference radius. NextFigure picks the arm, ChoiceStarted fills current_ with what is known
 * as the trial begins, and Answered adds the answer, tells the procedure and writes the row. They
 * share arm_ and current_, so they must be called in that order, once a trial.
 */
#include "ChoiceSession.h"

#include "MakeProcedure.h"
#include "StartSequence.h"
#include "translations/Translate.h"

#include <algorithm>

namespace session {

// The seed is read from options_, since the parameter has been moved from by then; this relies on
// options_ being declared before seed_, and seed_ before engine_. The arms keep pointers into
// design_, so its conditions must not be added to or reordered afterwards.
ChoiceSession::ChoiceSession(SessionOptions options, RecordFile file, RefusedRows refused,
                             std::string version, std::vector<Condition> design)
    : options_(std::move(options)), file_(std::move(file)), refused_(std::move(refused)),
      version_(std::move(version)), design_(std::move(design)),
      seed_(options_.Seed.value_or(ClockSeed())), engine_(seed_) {
    if (design_.empty()) {
        arms_.push_back({nullptr, options_.Choice.Kind, seed_, nullptr, 0});
        return;
    }
    // Each condition's procedure draws from a seed of its own, taken from
    // the session's in the design's order.
    for (const Condition& condition : design_)
        arms_.push_back({&condition, KindNamed(condition.Procedure).value_or(options_.Choice.Kind),
                         static_cast<std::uint32_t>(engine_()), nullptr, 0});
}

// An arm whose procedure is not made yet counts as not done, so a session cannot end before each
// condition has had a trial.
bool ChoiceSession::Finished() const {
    for (const Arm& arm : arms_)
        if (!arm.Done())
            return false;
    return true;
}

// Draws evenly among the arms not done, from the engine that also gave the arms their seeds, so an
// extra call would shift every later draw. Once all are done, arm_ stays at the last one picked.
const stimulus::FigureDescription& ChoiceSession::NextFigure() {
    if (design_.empty())
        return stimulus::DefaultFigure();
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < arms_.size(); ++i)
        if (!arms_[i].Done())
            open.push_back(i);
    if (!open.empty())
        arm_ = open[UniformBetween(engine_, 0, static_cast<std::uint32_t>(open.size() - 1))];
    return arms_[arm_].Design->Figure;
}

// Needs at least one level, as the two iterators are dereferenced unchecked. With offsets of -6, 0
// and 6 px, the first trial gets 6, the second -6, the third 6 again.
std::int32_t ChoiceSession::PracticeOffset(const Arm& arm) const {
    std::vector<std::int32_t> offsets;
    for (const Amount& level : options_.Choice.Levels)
        offsets.push_back(ToPixels(level, arm.BaseRadius));
    const auto [lowest, highest] = std::minmax_element(offsets.begin(), offsets.end());
    return answered_ % 2 == 0 ? *highest : *lowest;
}

// The two flags must agree with what ChoiceStarted puts in the record, or rows and header would
// differ in length.
std::string ChoiceRecordHeader(const SessionOptions& options) {
    return record::ChoiceHeaderLine(!options.DesignPath.empty(),
                                    !options.ViewingDistanceCm.empty());
}

ChoiceTiming ChoiceSession::Timing() const {
    return {options_.Choice.BlankMs, options_.Choice.BreakEvery, options_.Choice.ExposureMs};
}

ChoiceStart ChoiceSession::ChoiceStarted(const TrialStart& start) {
    Arm& arm = arms_[arm_];
    if (!arm.Made) {
        auto made = MakeProcedure(options_.Choice, arm.Kind, start.BaseRadius, arm.Seed);
        // On a refusal the arm keeps no procedure, and the message goes back in place of an
        // offset, naming the condition if there is one.
        if (auto* refusal = std::get_if<std::string>(&made))
            return {0, arm.Design ? text::Fill(text::translate("ptalvik", "condition %1: %2"),
                                               {arm.Design->Name, *refusal})
                                  : *refusal};
        arm.Made = std::move(std::get<std::unique_ptr<Procedure>>(made));
        arm.BaseRadius = start.BaseRadius;
    }
    // The levels were made pixels for the first trial's screen.
    if (start.BaseRadius != arm.BaseRadius)
        return {0, text::Fill(text::translate("ptalvik", "the screen changed during the session: "
                                                         "its reference radius is %1 px, not "
                                                         "the %2 px the levels were made for"),
                              {std::to_string(start.BaseRadius), std::to_string(arm.BaseRadius)})};
    // Practice comes first and is the procedure's none of: its trials take
    // the highest level and the lowest in turn, the easiest to tell.
    const bool practice = answered_ < options_.Practice;
    // In practice the procedure is not even asked for its next offer, so its own sequence is
    // untouched and the staircase cell stays empty.
    const Offer offer = practice ? Offer{PracticeOffset(arm), {}} : arm.Made->Next();
    current_ = ChoiceRecord{};
    current_.Practice = practice;
    current_.Participant = options_.Participant;
    current_.Session = options_.Session;
    current_.Trial = answered_ + 1;
    current_.StartedAt = std::chrono::system_clock::now();
    // The steady clock times the answer, because the system clock may be set back or forward
    // during a trial.
    startedAt_ = std::chrono::steady_clock::now();
    current_.ClientWidth = start.ClientWidth;
    current_.ClientHeight = start.ClientHeight;
    current_.ScreenDpi = start.Screen.Dpi;
    current_.MmPerPixel = MmPerPixel(start.Screen, options_.ScreenWidthMm);
    current_.Platform = start.Screen.Platform;
    current_.Seed = seed_;
    current_.Version = version_;
    current_.Procedure = arm.Made->Name();
    if (arm.Design) {
        const auto cells = DesignCells(*arm.Design);
        current_.DesignCells.assign(cells.begin(), cells.end());
    }
    current_.Staircase = offer.Staircase;
    current_.TestOffset = offer.Offset;
    if (arm.Kind == ProcedureKind::Staircase) {
        current_.StopReversals = options_.Choice.Reversals;
        current_.StopMaxTrials = options_.Choice.MaxTrials;
    }
    if (options_.Choice.ExposureMs > 0)
        current_.ExposureMs = options_.Choice.ExposureMs;
    if (!options_.ViewingDistanceCm.empty())
        current_.ViewingDistanceCm = options_.ViewingDistanceCm;
    return {offer.Offset, {}};
}

// Works out the sizes shown from the offset: with a radius of 60 px and an offset of -6, the
// reference is 120 px across and the adjustable circle 108.
TrialEnd ChoiceSession::Answered(stimulus::Side larger, std::optional<std::int64_t> shownMs) {
    using namespace std::chrono;
    current_.ResponseMs = duration_cast<milliseconds>(steady_clock::now() - startedAt_).count();
    Arm& arm = arms_[arm_];
    const bool adjustableLeft =
        !arm.Design || arm.Design->Figure.ReferenceSide == stimulus::Side::Right;
    const std::int32_t reference = 2 * arm.BaseRadius;
    const std::int32_t adjustable = 2 * (arm.BaseRadius + current_.TestOffset);
    current_.LeftDiameter = adjustableLeft ? adjustable : reference;
    current_.RightDiameter = adjustableLeft ? reference : adjustable;
    current_.AnsweredLeft = larger == stimulus::Side::Left;
    if (current_.ExposureMs)
        current_.ShownMs = shownMs;
    // True when both sides are left or both are right: an adjustable circle on the right and the
    // answer "right" compare false with false.
    const bool adjustableLarger = current_.AnsweredLeft == adjustableLeft;
    if (!current_.Practice) {
        const Outcome outcome = arm.Made->Take(adjustableLarger);
        current_.Reversal = outcome.Reversal;
        current_.Estimate = outcome.Estimate;
        judgedAdjustable_ += adjustableLarger;
    }
    ++answered_;

    TrialEnd end;
    if (refused_.AppendOrKeep(file_, current_.Trial, FormatChoiceRow(current_), end))
        ++recorded_;
    end.TrialsRecorded = recorded_;
    // Asked only after Take above, so the answer that completes the last procedure also ends the
    // session.
    end.SessionComplete = Finished();
    return end;
}

std::string ChoiceSession::EndSummary() const {
    return text::Fill(text::translate("ptalvik", "Answers: %1, the adjustable circle judged "
                                                 "larger in %2\n"),
                      {std::to_string(answered_), std::to_string(judgedAdjustable_)}) +
           text::Fill(text::translate("ptalvik", "Rows recorded in %1: %2 of %3\n"),
                      {file_.Path(), std::to_string(recorded_), std::to_string(answered_)}) +
           refused_.SummaryLines();
}

} // namespace session
