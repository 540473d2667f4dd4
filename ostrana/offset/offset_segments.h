// The offset's building blocks: the moved copy of every source segment first, then one function
// per join kind and one per source kind (an open path, and the step that closes a closed one).
#pragma once

#include <vector>

#include "foundation/tolerances.h"
#include "host/sdk/geometry.h"
#include "ostrana/offset/offset_options.h"

namespace equidistanza {

using Point = PDTPoint<double>;

// The side of every segment, relative to its own direction: -1 for a quarter turn anticlockwise
// on screen (s = -pi/2), +1 for a quarter turn clockwise (s = +pi/2).
struct OffsetSide {
  double sign = 1;
};

// One source segment that is not empty, with its copy moved by the distance.
struct OffsetSegment {
  Point from;             // A
  Point to;               // B
  Point direction;        // A->B with length 1
  PDTLine<double> moved;  // O: A->B moved by the distance to the side
  double length = 0;      // |A->B|
};

// The side of `line` where `point` lies, as the offset reads it.
OffsetSide SideOf(const PDTLine<double>& line, const Point& point);

// A->B moved by `distance` to `side`; A and B must differ.
OffsetSegment MoveSegment(const Point& a, const Point& b, double distance, OffsetSide side);

// The moved copies of the segments P[i-1] -> P[i] that are not empty, in order, with the trace
// lines of each segment at the log's debug level.
std::vector<OffsetSegment> MoveSegments(const std::vector<Point>& points, double distance,
                                        OffsetSide side);

// How two moved segments meet.
enum class JoinKind {
  kCrossing,  // the segments cross: an inner corner, cut at the crossing
  kMitre,     // only their lines meet: an outer corner, sharp
  kArc,       // only their lines meet, smoothing on: an outer corner, rounded about the vertex
  kParallel,  // their directions agree (or oppose) within kParallelSine: no meeting point
};

// The join of `previous` to `next` and, for a crossing or a mitre, the meeting point.
JoinKind ClassifyJoin(const OffsetSegment& previous, const OffsetSegment& next, bool smooth,
                      Point& meeting);

// Crossing or mitre: the outline's last point moves to the meeting point; a mitre farther than
// the mitre limit from `vertex` is cut square there instead (two points).
void JoinAtPoint(std::vector<Point>& outline, const Point& meeting, const Point& vertex,
                 const OffsetSegment& previous, const OffsetSegment& next, double limit);
// Arc: the interior points of the arc of radius |distance| about `vertex` from `end` (the
// previous moved segment's end) toward `start` (the next one's start), flattened within
// `tolerance` as the host flattens an arc object.
void JoinWithArc(std::vector<Point>& outline, const Point& vertex, const Point& end,
                 const Point& start, double distance, double tolerance);
// Parallel: the outline keeps the previous moved end and takes the next moved start where it
// differs (a path that doubles back: a square end instead of a cut across the source).

// Open path: the first moved segment whole, then every later one joined to the one before and
// its moved end appended.
std::vector<Point> OffsetOpenPath(const std::vector<OffsetSegment>& segments, double distance,
                                  const OffsetOptions& options);

// Closed path: joins the moved last segment G = P[k] -> P[0] to the moved first segment
// F = P[0] -> P[j] around P[0]. Nothing happens when every point coincides with P[0].
void CloseOffsetPath(std::vector<Point>& outline, const std::vector<Point>& points, double distance,
                     OffsetSide side, const OffsetOptions& options);

}  // namespace equidistanza
