#pragma once
// Whether a described figure can be shown whole on a screen of a given size.
#include "FigureDescription.h"

#include <cstdint>
#include <string>

namespace stimulus {

// Empty when, in a client area of `width` by `height`, both figures (the
// adjustable one at offset 0), with half the pen beyond each outline, lie
// inside the area below the instruction line and clear of each other;
// otherwise why not, in a few words.
std::string WhyFiguresDoNotFit(const FigureDescription& figure, std::int32_t width,
                               std::int32_t height);

} // namespace stimulus
