// The host's geometry types (points, lines, rectangles) and the free functions on segments.
#pragma once

#include "host/sdk/line.h"
#include "host/sdk/point.h"
#include "host/sdk/rect.h"
#include "host/sdk/tolerances.h"

// True when the segments a1-a2 and b1-b2 cross or touch, with the crossing point in pt. Parallel
// segments (overlapping ones too: they share no single point) give false; pt is then untouched.
template <typename T>
bool LineSegsIntersect(const PDTPoint<T>& a1, const PDTPoint<T>& a2, const PDTPoint<T>& b1,
                       const PDTPoint<T>& b2, PDTPoint<T>& pt) {
  double ta = 0;
  double tb = 0;
  if (!PDLineParameters(a1, a2, b1, b2, ta, tb)) {
    return false;
  }
  // Ends that meet must count even after rounding in the parameters.
  if (ta < -kSegmentEndSlack || ta > 1 + kSegmentEndSlack || tb < -kSegmentEndSlack ||
      tb > 1 + kSegmentEndSlack) {
    return false;
  }
  pt = a1 + (a2 - a1) * T(ta);
  return true;
}

// True when the infinite lines through a1-a2 and b1-b2 meet, with the meeting point in pt.
// Parallel or empty lines give false and leave pt untouched.
template <typename T>
bool LineXLine(const PDTPoint<T>& a1, const PDTPoint<T>& a2, const PDTPoint<T>& b1,
               const PDTPoint<T>& b2, PDTPoint<T>& pt) {
  return PDTLine<T>(a1, a2).Intersects(PDTLine<T>(b1, b2), pt);
}

// True when p and q lie on the same side of the line through a and b. A point on the line counts
// as lying on either side, so the answer is then true.
template <typename T>
bool OnSameSide(const PDTPoint<T>& a, const PDTPoint<T>& b, const PDTPoint<T>& p,
                const PDTPoint<T>& q) {
  const double cp = PDCross(a, b, p);
  const double cq = PDCross(a, b, q);
  return (cp >= 0 && cq >= 0) || (cp <= 0 && cq <= 0);
}

// The foot of p on the line through a and b (a itself when a and b coincide).
template <typename T>
PDTPoint<T> PerpendicularPt(const PDTPoint<T>& a, const PDTPoint<T>& b, const PDTPoint<T>& p) {
  return PDTLine<T>(a, b).PerpendicularPt(p);
}
