// The last touch on a traced ring: points it does not need dropped, and rings too thin to hold
// anything told apart from pieces.
#pragma once

#include <vector>

#include "ostrana/offset/segment_crossings.h"

namespace equidistanza {

// Drops the points a ring does not need, round its start too: repeats, and points on the chord
// between their neighbours within a hair.
void SimplifyRing(std::vector<XY>& ring);

// A ring with room inside: thinner than a hair all along, it is rounding, not a piece.
bool HasRoom(const std::vector<XY>& ring);

}  // namespace equidistanza
