#pragma once
// The third step of a replacement: a pair no other comes near, written row
// by row. Where both rows have an interior and each of the four edges stayed
// clear of the others as it moved, the pixels between an edge's old and new
// column all take one color: the row is written edge by edge. Other rows are
// written by the difference of their spans, colored by the new row or the
// reference.
#include "EllipsePairs.h"
#include "ReplacementTarget.h"

// Writes `pair`, whose tracks in the target's bands start at `track`.
void WriteLonePair(ReplacementTarget& target, const EllipsePair& pair, int track);
