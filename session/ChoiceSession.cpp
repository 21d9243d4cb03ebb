#include "ChoiceSession.h"

#include "MakeProcedure.h"
#include "StartSequence.h"
#include "translations/Translate.h"

#include <cstdio>

namespace session {

ChoiceSession::ChoiceSession(SessionOptions options, RecordFile file, std::string version)
    : options_(std::move(options)), file_(std::move(file)), version_(std::move(version)),
      seed_(options_.Seed.value_or(ClockSeed())) {}

std::string ChoiceRecordHeader(const SessionOptions& options) {
    return record::ChoiceHeaderLine(!options.DesignPath.empty(),
                                    !options.ViewingDistanceCm.empty());
}

ChoiceTiming ChoiceSession::Timing() const {
    return {options_.Choice.BlankMs, options_.Choice.BreakEvery, options_.Choice.ExposureMs};
}

ChoiceStart ChoiceSession::ChoiceStarted(const TrialStart& start) {
    if (!procedure_) {
        auto made = MakeProcedure(options_.Choice, start.BaseRadius, seed_);
        if (auto* refusal = std::get_if<std::string>(&made))
            return {0, *refusal};
        procedure_ = std::move(std::get<std::unique_ptr<Procedure>>(made));
        baseRadius_ = start.BaseRadius;
    }
    // The levels were made pixels for the first trial's screen.
    if (start.BaseRadius != baseRadius_)
        return {0, text::Fill(text::translate("ptalvik", "the screen changed during the session: "
                                                         "its reference radius is %1 px, not "
                                                         "the %2 px the levels were made for"),
                              {std::to_string(start.BaseRadius), std::to_string(baseRadius_)})};
    const Offer offer = procedure_->Next();
    current_ = ChoiceRecord{};
    current_.Participant = options_.Participant;
    current_.Session = options_.Session;
    current_.Trial = answered_ + 1;
    current_.StartedAt = std::chrono::system_clock::now();
    startedAt_ = std::chrono::steady_clock::now();
    current_.ClientWidth = start.ClientWidth;
    current_.ClientHeight = start.ClientHeight;
    current_.ScreenDpi = start.Screen.Dpi;
    current_.MmPerPixel = start.Screen.MmPerPixel;
    if (options_.ScreenWidthMm > 0)
        current_.MmPerPixel =
            start.Screen.WidthPx > 0 ? options_.ScreenWidthMm / start.Screen.WidthPx : 0;
    current_.Platform = start.Screen.Platform;
    current_.Seed = seed_;
    current_.Version = version_;
    current_.Procedure = procedure_->Name();
    current_.Staircase = offer.Staircase;
    current_.TestOffset = offer.Offset;
    if (options_.Choice.ExposureMs > 0)
        current_.ExposureMs = options_.Choice.ExposureMs;
    if (!options_.ViewingDistanceCm.empty())
        current_.ViewingDistanceCm = options_.ViewingDistanceCm;
    return {offer.Offset, {}};
}

TrialEnd ChoiceSession::Answered(stimulus::Side larger, std::optional<std::int64_t> shownMs) {
    using namespace std::chrono;
    current_.ResponseMs = duration_cast<milliseconds>(steady_clock::now() - startedAt_).count();
    // The default figure's adjustable circle stands on the left.
    const bool adjustableLeft = true;
    const std::int32_t adjustable = 2 * (baseRadius_ + current_.TestOffset);
    current_.LeftDiameter = adjustableLeft ? adjustable : 2 * baseRadius_;
    current_.RightDiameter = adjustableLeft ? 2 * baseRadius_ : adjustable;
    current_.AnsweredLeft = larger == stimulus::Side::Left;
    if (current_.ExposureMs)
        current_.ShownMs = shownMs;
    const bool adjustableLarger = current_.AnsweredLeft == adjustableLeft;
    const Outcome outcome = procedure_->Take(adjustableLarger);
    current_.Reversal = outcome.Reversal;
    current_.Estimate = outcome.Estimate;
    ++answered_;
    judgedAdjustable_ += adjustableLarger;

    TrialEnd end;
    const std::string row = FormatChoiceRow(current_);
    const std::string why = file_.Append(row);
    if (why.empty()) {
        ++recorded_;
    } else {
        const std::vector<std::string> what = {std::to_string(current_.Trial), file_.Path(), why};
        const std::string lost = text::Fill(
            text::translate("ptalvik",
                            "trial %1 could not be recorded in %2: %3. Its row, to add by hand:"),
            what);
        std::fprintf(stderr, "ptalvik: %s\n%s", lost.c_str(), row.c_str());
        std::fflush(stderr);
        end.Error = text::Fill(text::translate("ptalvik", "Trial %1 could not be recorded in %2: "
                                                          "%3. Its row has been written to "
                                                          "standard error"),
                               what);
    }
    end.TrialsRecorded = recorded_;
    end.SessionComplete = procedure_->Finished();
    return end;
}

std::string ChoiceSession::EndSummary() const {
    return text::Fill(text::translate("ptalvik", "Answers: %1, the adjustable circle judged "
                                                 "larger in %2\n"),
                      {std::to_string(answered_), std::to_string(judgedAdjustable_)}) +
           text::Fill(text::translate("ptalvik", "Rows recorded in %1: %2 of %3\n"),
                      {file_.Path(), std::to_string(recorded_), std::to_string(answered_)});
}

} // namespace session
