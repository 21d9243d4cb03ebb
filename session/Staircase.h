#pragma once
// Two one-up one-down staircases, one starting above the point of equality
// and one below, interleaved at random from the seed. "Adjustable larger"
// moves a staircase down by its down step, the other answer up by its up
// step; where a staircase turns, it counts a reversal and takes the next
// size of each list (the last one stays). A staircase is done at
// `reversals` reversals; the session once both are done or at `maxTrials`
// trials. The offset never goes below `floor` (one pixel of radius).
#include "Procedure.h"

#include <array>
#include <random>
#include <vector>

namespace session {

struct StaircaseSettings {
    std::int32_t StartBelow = 0;
    std::int32_t StartAbove = 0;
    std::vector<std::int32_t> UpSteps;   // whole pixels, each at least 1
    std::vector<std::int32_t> DownSteps; // as UpSteps
    int Reversals = 0;
    int MaxTrials = 0;
    std::int32_t Floor = 0;
};

class Staircase : public Procedure {
  public:
    Staircase(StaircaseSettings settings, std::uint32_t seed);

    const char* Name() const override { return "staircase"; }
    bool Finished() const override;
    Offer Next() override;
    Outcome Take(bool adjustableLarger) override;

    int ReversalsOf(bool above) const { return tracks_[above ? 1 : 0].Reversals; }

  private:
    struct Track {
        std::int32_t Offset = 0;
        int Direction = 0; // the last move: -1 down, +1 up, 0 none yet
        int Reversals = 0;
    };
    bool Done(const Track& track) const { return track.Reversals >= settings_.Reversals; }

    StaircaseSettings settings_;
    std::mt19937 engine_;
    std::array<Track, 2> tracks_; // below, above
    std::size_t current_ = 0;
    int trials_ = 0;
};

} // namespace session
