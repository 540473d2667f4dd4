// Where a straight stretch a + t dir, 0 <= t <= 1, of a raw outline comes near the source: into
// the band a source segment's moved lines and end circles bound, where a rounded corner's chords
// stand for its arc (what passes between them and the arc stays out), or into a sharp corner's
// mitre, which stands for the arc there.
#pragma once

#include <cstdint>

#include "ostrana/offset/raw_outline.h"

namespace equidistanza {

// Whether the stretch comes nearer than `radius` to the strip's source segment, the chords
// aside: the quick test most stretches fail, without a division or a root.
bool Reaches(const Strip& strip, const XY& a, const XY& dir, double radius);

// Where the stretch lies nearer than `radius` to strip k's source segment of `outline`, within
// the chords of its rounded corners (a point within `hair` of a chord counts as off it): one span
// [from, to], the nearness being convex. False when nowhere.
bool Nearness(const RawOutline& outline, uint32_t k, double hair, const XY& a, const XY& dir,
              double radius, double& from, double& to);

// Where the stretch lies inside the mitre `wedge` of distance `d` farther than `margin` from its
// sides: the span [from, to]. False when nowhere.
bool InsideMitre(const Wedge& wedge, double d, const XY& a, const XY& dir, double margin,
                 double& from, double& to);

}  // namespace equidistanza
