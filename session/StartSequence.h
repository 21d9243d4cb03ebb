#pragma once
// Random trial starts: below and above the right circle in turn, each pair
// of trials one of each in a random order, their size uniform from 2 pixels
// to a third of the base radius. The numbers come from std::mt19937, whose
// output the standard fixes, through a mapping of our own (the standard
// library's distributions differ between libraries), so one seed on one
// screen gives one sequence on any build.
#include <cstdint>
#include <random>

namespace session {

// A number from `lowest` to `highest`, each equally likely: the engine's
// 32-bit outputs, those of an incomplete last round of the range rejected.
std::uint32_t UniformBetween(std::mt19937& engine, std::uint32_t lowest, std::uint32_t highest);

// The pairs of one series of starts, drawing from an engine it may share
// with other series.
class StartPairs {
  public:
    // The series' next start offset for a base radius of `baseRadius`.
    std::int32_t Next(std::mt19937& engine, std::int32_t baseRadius);

  private:
    bool secondOfPair_ = false;
    bool belowFirst_ = false;
};

class StartSequence {
  public:
    explicit StartSequence(std::uint32_t seed) : engine_(seed) {}

    // The next trial's start offset for a base radius of `baseRadius`.
    std::int32_t Next(std::int32_t baseRadius) { return pairs_.Next(engine_, baseRadius); }

  private:
    std::mt19937 engine_;
    StartPairs pairs_;
};

// A seed from the clock, for when none is given.
std::uint32_t ClockSeed();

} // namespace session
