/*
 * Next draws a track and remembers it in current_, and Take applies the answer to that track, so
 * each Take must follow its own Next. The engine is drawn from only while both tracks run;
 * afterwards the unfinished one is offered alone.
 */
#include "Staircase.h"

#include "StartSequence.h"

#include <algorithm>

namespace session {

namespace {

// With sizes {8, 4, 2}, no reversals give 8, one gives 4, two or more give 2. The list must not be
// empty.
std::int32_t SizeAt(const std::vector<std::int32_t>& sizes, int reversals) {
    return sizes[std::min<std::size_t>(static_cast<std::size_t>(reversals), sizes.size() - 1)];
}

} // namespace

Staircase::Staircase(StaircaseSettings settings, std::uint32_t seed)
    : settings_(std::move(settings)), engine_(seed) {
    tracks_[0].Offset = std::max(settings_.Floor, settings_.StartBelow);
    tracks_[1].Offset = std::max(settings_.Floor, settings_.StartAbove);
}

bool Staircase::Finished() const {
    return trials_ >= settings_.MaxTrials || (Done(tracks_[0]) && Done(tracks_[1]));
}

Offer Staircase::Next() {
    if (Done(tracks_[0]) || Done(tracks_[1]))
        current_ = Done(tracks_[0]) ? 1 : 0;
    else
        current_ = UniformBetween(engine_, 0, 1);
    return {tracks_[current_].Offset, current_ == 1 ? "above" : "below"};
}

Outcome Staircase::Take(bool adjustableLarger) {
    Track& track = tracks_[current_];
    ++trials_;
    const int direction = adjustableLarger ? -1 : 1;
    Outcome outcome;
    if (track.Direction != 0 && direction != track.Direction) {
        outcome.Reversal = true;
        ++track.Reversals;
    }
    track.Direction = direction;
    // The reversal is already counted here, so the turning move itself takes the next size.
    const std::int32_t step =
        SizeAt(adjustableLarger ? settings_.DownSteps : settings_.UpSteps, track.Reversals);
    track.Offset = std::max(settings_.Floor, track.Offset + direction * step);
    return outcome;
}

} // namespace session
