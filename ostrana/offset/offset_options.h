// The switches and limits the offset geometry works with, passed in whole so that the geometry
// reads no preferences: the tool reads them once per call, tests and benchmarks set them.
#pragma once

namespace equidistanza {

// A mitre reaches d / sin(a / 2) from its source vertex at a corner of angle a. Farther than
// this many distances it is cut square at that distance: 1 / sin(5 degrees), so every corner of
// 10 degrees or more keeps its exact mitre, while a sliver's corner stays near its source.
inline constexpr double kMitreLimit = 11.473713245669855;

// A join's arc gets at most this many chords per full turn: a circle finer than anything a
// drawing shows at the sizes drawn, however large the distance is against the tolerance.
inline constexpr int kMaxJoinChordsPerTurn = 1024;

struct OffsetOptions {
  bool smooth = false;       // outer corners joined by arcs instead of mitres
  bool removeLoops = false;  // deliver the true offset instead of the raw outline with its loops
  double tolerance = 0.1;    // the chord error of flattened arcs, in drawing units
  double mitreLimit = kMitreLimit;  // in distances from the source vertex
};

// The options of the tool's settings (smooth, remove intersections) and the host's tolerance.
OffsetOptions OffsetOptionsFromSettings();

}  // namespace equidistanza
