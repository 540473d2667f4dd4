// The walk that cuts the loops of an outline, and the index over its segments that finds each
// cut without testing every later segment.
#pragma once

#include <vector>

#include "host/sdk/geometry.h"

namespace equidistanza {

// Walks `points` segment by segment. For segment c, A->B with B = P[c+1] and A = P[c] (or, right
// after a cut, the A of the round before), the later segments P[j-1]->P[j] are tested from
// j = last down to c + 3; the first one that LineSegsIntersect finds crossing replaces the points
// P[c+1] .. P[j-1] by the crossing point. With `ring`, the list is a closed outline unrolled so
// that its last point repeats its first (last = the final point): its closing segment is tested
// like the others, except against a segment that starts at that shared first point, and only
// crossings whose forward loop has no more sides than the loop through the start count.
// Lists of fewer than four points come back as they are.
std::vector<PDTPoint<double>> CutLoops(const std::vector<PDTPoint<double>>& points, bool ring);

}  // namespace equidistanza
