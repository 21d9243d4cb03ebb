#pragma once
// A forced-choice procedure: it names each trial's test offset (the
// adjustable central radius minus the reference's, in pixels), takes the
// answer, and says when it is done. Every random choice comes from the
// session's seed, so a seed gives one order of trials on any build.
#include <cstdint>
#include <optional>
#include <string>

namespace session {

struct Offer {
    std::int32_t Offset = 0;
    std::string Staircase; // "above" or "below" in a staircase; empty otherwise
};

// The posterior's estimate of the point of subjective equality after an
// answer, as a test offset in pixels, with its 95 % interval.
struct PseEstimate {
    double Pse = 0;
    double Low = 0;
    double High = 0;
};

struct Outcome {
    bool Reversal = false;
    std::optional<PseEstimate> Estimate;
};

class Procedure {
  public:
    virtual ~Procedure() = default;
    // The name the record gives it.
    virtual const char* Name() const = 0;
    virtual bool Finished() const = 0;
    // The coming trial's; asked once a trial, before its answer is taken.
    virtual Offer Next() = 0;
    // The answer to the trial Next offered: whether the adjustable central
    // circle looked larger than the reference.
    virtual Outcome Take(bool adjustableLarger) = 0;
};

} // namespace session
