// The convex pieces a raw outline is the boundary of: the strip each moved segment sweeps from
// its source segment, and the wedge of each outer corner round its source vertex. The outline
// winds once round every point of each piece (the source itself counting as one more piece when
// growing), so a point strictly inside any piece but its own lies inside the grown region, or
// in what a shrink cuts away, however the outline loops about it.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "ostrana/offset/segment_crossings.h"

namespace equidistanza {

// The strip {from + s u + r n : 0 <= s <= length, 0 <= r <= distance}.
struct Strip {
  XY from;  // the source segment, from and to exactly as the source has them
  XY to;
  XY u;  // along the source segment, length 1
  XY n;  // toward the offset side, length 1
  double length = 0;
};

// An outer corner's wedge: from the source vertex out to the moved end `vertex + r1` of the
// previous segment, round to the moved start `vertex + r2` of the next, by the arc's chords (its
// chords + 1 points from `arcStart` in the outline's list of arc points) or by the mitre (cut
// square `cut` out along `bisector`).
struct Wedge {
  enum class Kind : uint8_t { kNone, kArc, kMitre };
  Kind kind = Kind::kNone;
  XY vertex;
  XY r1;
  XY r2;
  double turn = 0;  // from r1 to r2, radians, + toward the positive y axis
  int chords = 0;
  uint32_t arcStart = 0;
  double inner2 = 0;  // inside this squared radius, inside every chord
  XY bisector;
  double cut = std::numeric_limits<double>::infinity();
  XY lo;  // bounding box
  XY hi;
};

// `p` lies inside the wedge farther than `hair` from its boundary: a point on the boundary, as a
// stretch of outline along the wedge's side is, counts as outside whatever rounding moved it by.
bool InsideWedge(const Wedge& wedge, const std::vector<XY>& arcs, double distance, double hair,
                 const XY& p);

// The arc's k-th point, k from 0 (vertex + r1) to chords (vertex + r2), as the outline has it.
XY ArcPoint(const Wedge& wedge, int k);

// The chord of a rounded wedge whose sector holds the point `vertex + w`: the index of its first
// arc point, the last one not past w.
int ChordAt(const Wedge& wedge, const std::vector<XY>& arcs, const XY& w);

// The pieces a raw outline segment runs along, whose boundary it lies on: the strips of its
// moved segment and the wedges of the corners at its ends; -1 where there is none.
struct RawTag {
  int32_t own[3] = {-1, -1, -1};
};

}  // namespace equidistanza
