/*
 * Draws reproducible start offsets from a shared engine: Next picks a sign and then a size through
 * UniformBetween, so the number and order of draws are part of what a seed means.
 */
#include "StartSequence.h"

#include <algorithm>
#include <chrono>

namespace session {

std::uint32_t UniformBetween(std::mt19937& engine, std::uint32_t lowest, std::uint32_t highest) {
    // In 64 bits, because the full 32-bit range holds 2^32 values. For a range of 3, 2^32 % 3 is
    // 1, so only the highest output is redrawn.
    const std::uint64_t range = std::uint64_t{highest} - lowest + 1;
    const std::uint64_t outputs = std::uint64_t{1} << 32;
    const std::uint64_t limit = outputs - outputs % range;
    std::uint64_t drawn = engine();
    while (drawn >= limit)
        drawn = engine();
    return lowest + static_cast<std::uint32_t>(drawn % range);
}

std::int32_t StartPairs::Next(std::mt19937& engine, std::int32_t baseRadius) {
    if (!secondOfPair_)
        belowFirst_ = UniformBetween(engine, 0, 1) == 0;
    const bool below = secondOfPair_ ? !belowFirst_ : belowFirst_;
    secondOfPair_ = !secondOfPair_;
    // A radius of 100 allows 2 to 33; below 9 the size is 2, though a number is still drawn.
    const std::uint32_t largest = static_cast<std::uint32_t>(std::max(2, baseRadius / 3));
    const auto size = static_cast<std::int32_t>(UniformBetween(engine, 2, largest));
    return below ? -size : size;
}

std::uint32_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

} // namespace session
