// The raw outline that the true offset is resolved from: every moved segment, outer corners
// mitred (cut square at the mitre limit) or rounded, inner corners passing through the source
// vertex, so that the region it winds round is exactly the grown or shrunk source.
#pragma once

#include <vector>

#include "ostrana/offset/offset_options.h"
#include "ostrana/offset/offset_segments.h"
#include "ostrana/offset/segment_crossings.h"

namespace equidistanza {

// `segments` as MoveSegments gives them; a closed outline (`closed`) also joins the last segment
// to the first, and its points are a ring whose first point is not repeated.
void RawOutline(const std::vector<OffsetSegment>& segments, bool closed, double distance,
                const OffsetOptions& options, std::vector<XY>& outline);

// The arc of radius `radius` about `centre` from `from` turning by `sweep` (radians, + toward
// the positive y axis), its inner points only, flattened within `tolerance` and never with more
// chords than kMaxJoinChordsPerTurn per turn.
void AppendArc(const XY& centre, const XY& from, double sweep, double radius, double tolerance,
               std::vector<XY>& outline);

// The two points where a mitre farther than `limit` from `vertex` is cut square at `limit`: on
// the line through `end` along `u1` (the previous moved segment) and on the line through `start`
// along `u2` (the next one).
void MitreCut(const XY& vertex, const XY& end, const XY& u1, const XY& start, const XY& u2,
              double limit, XY& cut1, XY& cut2);

}  // namespace equidistanza
