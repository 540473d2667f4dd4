// Strictly-inside tests for the raw outline's strips and wedges.
#include "ostrana/offset/offset_cells.h"

#include <algorithm>
#include <cmath>

namespace equidistanza {

XY ArcPoint(const Wedge& wedge, int k) {
  // The ends come straight from r1 and r2, not from a rotation, so they match the moved segment
  // ends exactly.
  if (k <= 0) {
    return XY{wedge.vertex.x + wedge.r1.x, wedge.vertex.y + wedge.r1.y};
  }
  if (k >= wedge.chords) {
    return XY{wedge.vertex.x + wedge.r2.x, wedge.vertex.y + wedge.r2.y};
  }
  // Inner points rotate r1 by a share of the turn: with 4 chords and a turn of pi/2, k = 2 rotates
  // by pi/4.
  const double a = wedge.turn * k / wedge.chords;
  const double cs = std::cos(a);
  const double sn = std::sin(a);
  const XY& r = wedge.r1;
  return XY{wedge.vertex.x + r.x * cs - r.y * sn, wedge.vertex.y + r.x * sn + r.y * cs};
}

int ChordAt(const Wedge& wedge, const std::vector<XY>& arcs, const XY& w) {
  const double sense = wedge.turn > 0 ? 1 : -1;
  int lo = 0;
  int hi = wedge.chords;
  // Arc point lo stays not past w and arc point hi past it, so the result lies in 0 .. chords - 1.
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    const XY& q = arcs[wedge.arcStart + static_cast<uint32_t>(mid)];
    if (sense * Cross(XY{q.x - wedge.vertex.x, q.y - wedge.vertex.y}, w) >= 0) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

bool InsideWedge(const Wedge& wedge, const std::vector<XY>& arcs, double distance, double hair,
                 const XY& p) {
  if (wedge.kind == Wedge::Kind::kNone) {
    return false;
  }
  const XY w{p.x - wedge.vertex.x, p.y - wedge.vertex.y};
  const double sense = wedge.turn > 0 ? 1 : -1;
  // Between the two moved ends; a half-turn's wedge is the half-plane ahead of the vertex.
  const double c1 = sense * Cross(wedge.r1, w);
  const double c2 = sense * Cross(w, wedge.r2);
  // r1 and r2 are the distance long.
  const double side = hair * distance;
  // Each cross product is the distance times w's offset from that side, so p must be more than
  // hair from both sides.
  if (!(c1 > side && c2 > side)) {
    return false;
  }
  const double d2 = distance * distance;
  if (wedge.kind == Wedge::Kind::kMitre) {
    // Projections on r1 and r2 below d2 - side keep p more than hair inside both moved segments.
    return Dot(w, wedge.r1) < d2 - side && Dot(w, wedge.r2) < d2 - side &&
           Dot(w, wedge.bisector) < wedge.cut - hair;
  }
  const double w2 = Dot(w, w);
  if (!(w2 < (distance - hair) * (distance - hair))) {
    return false;
  }
  // Every chord lies beyond this radius, so no search is needed.
  if (w2 < wedge.inner2) {
    return true;
  }
  const int lo = ChordAt(wedge, arcs, w);
  const XY& a = arcs[wedge.arcStart + static_cast<uint32_t>(lo)];
  const XY& b = arcs[wedge.arcStart + static_cast<uint32_t>(lo + 1)];
  const XY chord{b.x - a.x, b.y - a.y};
  // The cross product over the chord's length is p's offset inside that chord.
  return sense * Cross(chord, XY{p.x - a.x, p.y - a.y}) > hair * std::hypot(chord.x, chord.y);
}

}  // namespace equidistanza
