#pragma once
// The fourth step of a replacement: the pairs that meet others, written
// together by the difference of their spans, each pixel taking the color of
// the last new ellipse over it, or the reference's.
#include "EllipsePairs.h"
#include "ReplacementTarget.h"

#include <vector>

// Writes the pairs numbered in `together`, last drawn first; pair i's tracks
// in the target's bands start at 4 * i.
void WriteOverlapping(ReplacementTarget& target, const std::vector<EllipsePair>& pairs,
                      const std::vector<int>& together);
