#pragma once
// The second step of a replacement: which pairs no other comes near. Where
// two meet, the order of drawing decides a pixel; the figures are drawn
// apart, so most pairs are alone.
#include "EllipsePairs.h"

#include <vector>

// For each pair, 1 if no other pair comes into its columns on any row.
std::vector<char> MarkAlone(const std::vector<EllipsePair>& pairs);
