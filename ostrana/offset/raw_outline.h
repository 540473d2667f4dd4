// The raw outline that the true offset is resolved from: every moved segment, outer corners
// mitred (cut square at the mitre limit) or rounded, inner corners cut where the moved segments
// cross or else passing through the source vertex, so that the region it winds round is exactly
// the grown or shrunk source. It keeps the strips and wedges it bounds.
#pragma once

#include <vector>

#include "ostrana/offset/offset_cells.h"
#include "ostrana/offset/offset_options.h"
#include "ostrana/offset/offset_segments.h"
#include "ostrana/offset/segment_crossings.h"

namespace equidistanza {

struct RawOutline {
  std::vector<XY> points;     // a closed one's first point is not repeated
  std::vector<RawTag> tags;   // per point, for the segment from it to the next
  std::vector<Strip> strips;  // per moved segment
  std::vector<Wedge> wedges;  // per moved segment, for the corner at its start
  std::vector<XY> arcs;       // the rounded corners' points, each wedge's in a row
  double distance = 0;        // the strips' width, the wedges' radius
  double sag = 0;             // the deepest chord of a rounded corner below its arc
};

// `segments` as MoveSegments gives them; a closed outline (`closed`) also joins the last segment
// to the first.
void BuildRawOutline(const std::vector<OffsetSegment>& segments, bool closed, double distance,
                     const OffsetOptions& options, RawOutline& outline);

}  // namespace equidistanza
