/*
 * Turns the events of a session's trials into rows of the record. Each trial runs from
 * TrialStarted through any calls of Pressed to TrialShown, gathering in current_, which TrialShown
 * completes, adds to ended_ and hands to RefusedRows to append to the file. The length of ended_
 * numbers the trials, so a trial whose row the file refuses still uses up its number.
 */
#include "RecordedSession.h"

#include "Summary.h"
#include "translations/Translate.h"

#include <algorithm>

namespace session {

RecordedSession::RecordedSession(SessionOptions options, RecordFile file, RefusedRows refused,
                                 std::string version, std::vector<Condition> design)
    : options_(std::move(options)), file_(std::move(file)), refused_(std::move(refused)),
      version_(std::move(version)), design_(std::move(design)) {
    // The seed is settled once, before any start is drawn, and every row carries it. A design must
    // come with RandomStarts or a seed, because the order below reads Seed without testing that it
    // is there.
    if (options_.RandomStarts)
        options_.Seed = options_.Seed.value_or(ClockSeed());
    if (!design_.empty()) {
        order_.emplace(static_cast<int>(design_.size()), options_.Repeat, options_.Practice,
                       *options_.Seed);
        // The design's order sets the session's length, replacing any count in the options.
        options_.Trials = order_->Trials();
    } else if (options_.RandomStarts) {
        starts_.emplace(*options_.Seed);
    }
}

std::string RecordHeader(const SessionOptions& options) {
    return record::HeaderLine(!options.DesignPath.empty(), !options.ViewingDistanceCm.empty());
}

const stimulus::FigureDescription& RecordedSession::NextFigure() {
    if (!order_)
        return stimulus::DefaultFigure();
    // Works out the same number as TrialStarted does, so figure and row agree on the condition as
    // long as no TrialShown comes between the two calls.
    return design_[order_->ConditionOf(static_cast<int>(ended_.size()) + 1)].Figure;
}

std::int32_t RecordedSession::TrialStarted(const TrialStart& start) {
    current_ = TrialRecord{};
    current_.Participant = options_.Participant;
    current_.Session = options_.Session;
    current_.Trial = static_cast<int>(ended_.size()) + 1;
    current_.Practice = current_.Trial <= options_.Practice;
    current_.StartedAt = std::chrono::system_clock::now();
    startedAt_ = std::chrono::steady_clock::now();
    current_.ClientWidth = start.ClientWidth;
    current_.ClientHeight = start.ClientHeight;
    current_.ScreenDpi = start.Screen.Dpi;
    current_.MmPerPixel = MmPerPixel(start.Screen, options_.ScreenWidthMm);
    current_.Platform = start.Screen.Platform;
    current_.Seed = options_.Seed;
    current_.Version = version_;
    if (!options_.ViewingDistanceCm.empty())
        current_.ViewingDistanceCm = options_.ViewingDistanceCm;
    baseRadius_ = start.BaseRadius;
    // With neither a design nor random starts, the carried offset is used as it is, without the
    // floor applied below.
    std::int32_t drawn = start.CarriedOffset;
    if (order_) {
        const auto cells = DesignCells(design_[order_->ConditionOf(current_.Trial)]);
        current_.DesignCells.assign(cells.begin(), cells.end());
        drawn = order_->StartOf(current_.Trial, start.BaseRadius);
    } else if (starts_) {
        drawn = starts_->Next(start.BaseRadius);
    }
    // A start below the one-pixel floor (a tiny window) is raised to it.
    current_.StartOffset = order_ || starts_ ? std::max(start.LowestOffset, drawn) : drawn;
    return current_.StartOffset;
}

void RecordedSession::Pressed(Press press) {
    switch (press) {
    case Press::Smaller:
        ++current_.PressesSmaller;
        break;
    case Press::Larger:
        ++current_.PressesLarger;
        break;
    case Press::Refused:
        ++current_.PressesRefused;
        break;
    }
}

TrialEnd RecordedSession::TrialShown(std::int32_t finalOffset) {
    using namespace std::chrono;
    current_.ResponseMs = duration_cast<milliseconds>(steady_clock::now() - startedAt_).count();
    current_.FinalOffset = finalOffset;
    // The offset is one of radius, so it counts twice: a base radius of 50 and an offset of -3
    // give diameters 94 and 100.
    current_.LeftDiameter = 2 * (baseRadius_ + finalOffset);
    current_.RightDiameter = 2 * baseRadius_;
    // Done before the append and whatever its outcome, so a refused trial still appears in the
    // summary and counts towards the session's end.
    ended_.push_back(current_);

    TrialEnd end;
    if (refused_.AppendOrKeep(file_, current_.Trial, FormatRow(current_), end))
        ++recorded_;
    end.TrialsRecorded = recorded_;
    end.SessionComplete = options_.Trials > 0 && static_cast<int>(ended_.size()) >= options_.Trials;
    return end;
}

std::string RecordedSession::EndSummary() const {
    return Summary(ended_) +
           text::Fill(text::translate("ptalvik", "Rows recorded in %1: %2 of %3\n"),
                      {file_.Path(), std::to_string(recorded_), std::to_string(ended_.size())}) +
           refused_.SummaryLines();
}

} // namespace session
