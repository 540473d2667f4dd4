// Wall finding: where a wall's two face lines face each other, and points dropped across the wall.
#pragma once

#include "foundation/tolerances.h"
#include "host/sdk/geometry.h"

// True when pt lies on the segment, within a detour of a thousandth of its length. Otherwise pt
// moves to the nearer end (the second on an exact tie) and the result is false.
bool PuntoEntroLinea(PDTLine<double> seg, PDTPoint<double>& pt);

// The foot across the wall of a point a: where the carrier of wall line 2 meets the perpendicular
// to wall line 1 through a. False, with foot untouched, when they do not meet: wall line 2 runs
// along that perpendicular (the lines do not face each other) or one of the lines is empty.
bool PiedeSulMuro2(const PDTLine<double>& wall1, const PDTLine<double>& wall2,
                   const PDTPoint<double>& a, PDTPoint<double>& foot);

// How two wall lines came out of clipping. Only kFacing is a wall an opening can be cut into.
enum class WallFacing {
  kFacing,    // both clipped lines reach the minimum length
  kTooShort,  // they face each other over less than the minimum (or not at all, side by side)
  kApart,     // no perpendicular of one meets the other: there is nothing to clip them to
  kAskew,     // further from parallel than a tapered wall's faces (kMaxFaceTaper)
  kCrossing,  // they cross within the stretch where they face each other
};

// Clips l1 to the part that has l2 opposite it, and l2 to the feet of that part's ends, in l1's
// order. With kApart and kAskew both lines are left as they came.
WallFacing ClipFacingStretch(PDTLine<double>& l1, PDTLine<double>& l2, double minLen);

// ClipFacingStretch, true only for kFacing.
bool CercaLarghezzaMuro(PDTLine<double>& l1, PDTLine<double>& l2, double minLen);
