// The two shapes an outer corner's join takes, shared by the plain outline and the raw outline
// that the true offset is resolved from, so that both flatten and cut a corner alike.
#pragma once

#include "ostrana/offset/segment_crossings.h"

namespace equidistanza {

// The number of chords an arc of radius `radius` turning by `sweep` is flattened into: within
// `tolerance`, never more than kMaxJoinChordsPerTurn per turn.
int ArcChords(double sweep, double radius, double tolerance);

// The two points where a mitre farther than `limit` from `vertex` is cut square at `limit`: on
// the line through `end` along `u1` (the previous moved segment) and on the line through `start`
// along `u2` (the next one).
void MitreCut(const XY& vertex, const XY& end, const XY& u1, const XY& start, const XY& u2,
              double limit, XY& cut1, XY& cut2);

}  // namespace equidistanza
