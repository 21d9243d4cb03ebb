#include "ConstantStimuli.h"

#include "StartSequence.h"

#include <utility>

namespace session {

ConstantStimuli::ConstantStimuli(const std::vector<std::int32_t>& levels, int repeat,
                                 std::uint32_t seed) {
    std::mt19937 engine(seed);
    for (int r = 0; r < repeat; ++r) {
        std::vector<std::int32_t> block = levels;
        // Fisher and Yates, through our own uniform draw: the same order on
        // every standard library.
        for (std::size_t i = block.size(); i > 1; --i)
            std::swap(block[i - 1],
                      block[UniformBetween(engine, 0, static_cast<std::uint32_t>(i - 1))]);
        order_.insert(order_.end(), block.begin(), block.end());
    }
}

} // namespace session
