// Wall finding: the facing stretch of two wall lines and feet across the wall.
#include "ostrana/wall_finding.h"

#include <cmath>

bool PuntoEntroLinea(PDTLine<double> seg, PDTPoint<double>& pt) {
  const double toFirst = pt.Distance(seg.first);
  const double toSecond = pt.Distance(seg.second);
  if (toFirst + toSecond <= kOnSegmentDetour * seg.Length()) {
    return true;
  }
  pt = toSecond > toFirst ? seg.first : seg.second;
  return false;
}

bool PiedeSulMuro2(const PDTLine<double>& wall1, const PDTLine<double>& wall2,
                   const PDTPoint<double>& a, PDTPoint<double>& foot) {
  return wall2.Intersects(wall1.Perpendicular(a), foot);
}

namespace {

// Moves `end` of l1 (on l1's carrier) so that its foot on l2 lies within l2, and gives that foot.
// The perpendiculars are taken from the lines as they came in: the clipped l1 keeps their
// carrier, and may shrink to nothing, which has no direction of its own.
bool clipEnd(const PDTLine<double>& l1, const PDTLine<double>& l2, PDTPoint<double>& end,
             PDTPoint<double>& foot) {
  if (!PiedeSulMuro2(l1, l2, end, foot)) {
    return false;
  }
  PDTPoint<double> nearest = foot;
  if (!PuntoEntroLinea(l2, nearest)) {
    if (!l1.Intersects(l2.Perpendicular(nearest), end)) {
      return false;
    }
    return PiedeSulMuro2(l1, l2, end, foot);
  }
  return true;
}

// True when the carriers of two lines (neither empty) stand further apart than kMaxFaceTaper.
bool askew(const PDTLine<double>& l1, const PDTLine<double>& l2) {
  const PDTPoint<double> d1 = l1.Delta();
  const PDTPoint<double> d2 = l2.Delta();
  const double sine = std::abs(d1.h * d2.v - d1.v * d2.h) / (l1.Length() * l2.Length());
  return sine > std::sin(kMaxFaceTaper);
}

}  // namespace

WallFacing ClipFacingStretch(PDTLine<double>& l1, PDTLine<double>& l2, double minLen) {
  PDTLine<double> clipped = l1;
  PDTLine<double> feet;
  if (!clipEnd(l1, l2, clipped.first, feet.first) ||
      !clipEnd(l1, l2, clipped.second, feet.second)) {
    return WallFacing::kApart;
  }
  if (askew(l1, l2)) {
    return WallFacing::kAskew;
  }
  const PDTLine<double> carrier = l1;
  l1 = clipped;
  l2 = feet;
  if (l1.Length() < minLen || l2.Length() < minLen) {
    return WallFacing::kTooShort;
  }
  // Wall line 2 on opposite sides of wall line 1 at the two ends of the stretch: the faces cross
  // inside it, where the wall has no thickness.
  const double atFirst = PDCross(carrier.first, carrier.second, l2.first);
  const double atSecond = PDCross(carrier.first, carrier.second, l2.second);
  if ((atFirst < 0 && atSecond > 0) || (atFirst > 0 && atSecond < 0)) {
    return WallFacing::kCrossing;
  }
  return WallFacing::kFacing;
}

bool CercaLarghezzaMuro(PDTLine<double>& l1, PDTLine<double>& l2, double minLen) {
  return ClipFacingStretch(l1, l2, minLen) == WallFacing::kFacing;
}
