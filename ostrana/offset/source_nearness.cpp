// Where a straight stretch comes near the source: the band each source segment's moved lines and
// end circles bound, and a sharp corner's mitre.
#include "ostrana/offset/source_nearness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace equidistanza {
namespace {

XY At(const XY& a, const XY& dir, double t) {
  return XY{a.x + dir.x * t, a.y + dir.y * t};
}

// Narrows [from, to] to where v + dv t lies strictly between low and high; false when nothing
// is left.
bool Between(double v, double dv, double low, double high, double& from, double& to) {
  if (dv == 0) {
    return v > low && v < high;
  }
  double a = (low - v) / dv;
  double b = (high - v) / dv;
  if (a > b) {
    std::swap(a, b);
  }
  from = std::max(from, a);
  to = std::min(to, b);
  return from < to;
}

// Where `offset` + t `dir`, 0 <= t <= 1, lies nearer than `radius` to the point `offset` is
// taken from; false when nowhere.
bool WithinCircle(const XY& offset, const XY& dir, double radius, double& from, double& to) {
  const double a = Dot(dir, dir);
  const double b = Dot(dir, offset);
  const double c = Dot(offset, offset) - radius * radius;
  const double gap = b * b - a * c;
  if (!(gap > 0)) {
    return false;
  }
  // The two roots without cancelling one against the other.
  const double q = -(b + std::copysign(std::sqrt(gap), b));
  from = q / a;
  to = c / q;
  if (from > to) {
    std::swap(from, to);
  }
  from = std::max(from, 0.0);
  to = std::min(to, 1.0);
  return from < to;
}

// Whether the stretch `offset` + t `dir`, 0 <= t <= 1, stays `radius` or farther from the point
// `offset` is taken from; no division, as most stretches tested stay far.
bool StaysAway(double x, double y, double dx, double dy, double radius) {
  const double length2 = dx * dx + dy * dy;
  const double back = -(x * dx + y * dy);
  if (back <= 0) {
    return x * x + y * y >= radius * radius;
  }
  if (back >= length2) {
    return (x + dx) * (x + dx) + (y + dy) * (y + dy) >= radius * radius;
  }
  const double across = x * dy - y * dx;
  return across * across >= radius * radius * length2;
}

// Narrows [from, to], where a + t dir crosses the circle of a rounded corner, to where it lies
// within the corner's chords: an end in the sliver between a chord and its arc moves to where the
// line crosses that chord. False when the line passes through slivers only.
bool WithinChords(const Wedge& wedge, const std::vector<XY>& arcs, double hair, const XY& a,
                  const XY& dir, double& from, double& to) {
  const double sense = wedge.turn > 0 ? 1 : -1;
  // Where the line meets the chord whose sliver holds the point at t, when it does; a point on
  // the chord counts as in the sliver, so that the chords themselves keep their distance.
  const auto chordCrossing = [&](double t, double& at) {
    const XY w = Sub(At(a, dir, t), wedge.vertex);
    if (!(sense * Cross(wedge.r1, w) > 0 && sense * Cross(w, wedge.r2) > 0)) {
      return false;
    }
    const uint32_t k = wedge.arcStart + static_cast<uint32_t>(ChordAt(wedge, arcs, w));
    const XY& q = arcs[k];
    const XY chord = Sub(arcs[k + 1], q);
    const XY off = Sub(At(a, dir, t), q);
    if (sense * Cross(chord, off) > hair * std::sqrt(Dot(chord, chord))) {
      return false;
    }
    const double across = sense * Cross(chord, dir);  // > 0: toward the vertex
    at = across == 0 ? std::numeric_limits<double>::quiet_NaN()
                     : t - sense * Cross(chord, off) / across;
    return true;
  };
  double at;
  if (chordCrossing(from, at)) {
    if (!(at > from)) {
      return false;  // heading out of the sliver it started in
    }
    from = at;
  }
  if (chordCrossing(to, at)) {
    if (!(at < to)) {
      return false;
    }
    to = at;
  }
  return from < to;
}

// Widens [from, to] by where a + t dir lies nearer than `radius` to the source's `vertex`;
// within a rounded `wedge`, nearer than its chords.
void AddCorner(const XY& vertex, const Wedge* wedge, const std::vector<XY>& arcs, double hair,
               const XY& a, const XY& dir, double radius, double& from, double& to) {
  double t0;
  double t1;
  if (!WithinCircle(Sub(a, vertex), dir, radius, t0, t1)) {
    return;
  }
  if (wedge != nullptr && wedge->kind == Wedge::Kind::kArc &&
      !WithinChords(*wedge, arcs, hair, a, dir, t0, t1)) {
    return;
  }
  from = std::min(from, t0);
  to = std::max(to, t1);
}

}  // namespace

// Whether a + t dir, 0 <= t <= 1, comes nearer than `radius` to the strip's source segment, its
// chords aside: the quick test most edges tested fail, without a division or a root.
bool Reaches(const Strip& strip, const XY& a, const XY& dir, double radius) {
  const double length = strip.length;
  const XY w = Sub(a, strip.from);
  // Along and across the segment.
  const double s0 = Dot(w, strip.u);
  const double r0 = Dot(w, strip.n);
  const double ds = Dot(dir, strip.u);
  const double dr = Dot(dir, strip.n);
  const double s1 = s0 + ds;
  const double r1 = r0 + dr;
  const auto endNear = [&](double s, double r) {
    const double beyond = s < 0 ? s : (s > length ? s - length : 0);
    return beyond * beyond + r * r < radius * radius;
  };
  if (endNear(s0, r0) || endNear(s1, r1)) {
    return true;
  }
  // Across the segment between its ends: where it crosses, s (r0 - r1) = s1 r0 - s0 r1.
  const double across = r0 - r1;
  const double at = s1 * r0 - s0 * r1;
  if ((r0 > 0) != (r1 > 0) && across != 0 &&
      (across > 0 ? at >= 0 && at <= length * across : at <= 0 && at >= length * across)) {
    return true;
  }
  return !StaysAway(s0, r0, ds, dr, radius) || !StaysAway(s0 - length, r0, ds, dr, radius);
}

// Where a + t dir, 0 <= t <= 1, lies nearer than `radius` to strip k's source segment: one
// stretch, the nearness being convex. False when nowhere.
bool Nearness(const RawOutline& outline, uint32_t k, double hair, const XY& a, const XY& dir,
              double radius, double& from, double& to) {
  const Strip& strip = outline.strips[k];
  from = 1;
  to = 0;
  const XY w = Sub(a, strip.from);
  const double s = Dot(w, strip.u);
  const double r = Dot(w, strip.n);
  const double ds = Dot(dir, strip.u);
  const double dr = Dot(dir, strip.n);
  double t0 = 0;
  double t1 = 1;
  // Beside the segment, then round its two ends.
  if (Between(r, dr, -radius, radius, t0, t1) && Between(s, ds, 0, strip.length, t0, t1)) {
    from = t0;
    to = t1;
  }
  const size_t next = k + 1;
  AddCorner(strip.from, &outline.wedges[k], outline.arcs, hair, a, dir, radius, from, to);
  AddCorner(strip.to, next < outline.wedges.size() ? &outline.wedges[next] : nullptr, outline.arcs,
            hair, a, dir, radius, from, to);
  return from < to;
}

// Where a + t dir, 0 <= t <= 1, lies inside the mitre `wedge` farther than `margin` from its
// sides: the sharp corner stands for the arc there, as the offset draws it.
bool InsideMitre(const Wedge& wedge, double d, const XY& a, const XY& dir, double margin,
                 double& from, double& to) {
  const double sense = wedge.turn > 0 ? 1 : -1;
  const XY w = Sub(a, wedge.vertex);
  from = 0;
  to = 1;
  // Where v + dv t > 0: most edges tested lie wholly on one side.
  const auto above = [&](double v, double dv) {
    const double end = v + dv;
    if (v > 0 && end > 0) {
      return true;
    }
    if (!(v > 0) && !(end > 0)) {
      return false;
    }
    const double t = -v / dv;
    if (dv > 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
    return from < to;
  };
  // Between the two moved ends, short of the two moved segments' lines and of the cut; r1 and
  // r2 are the distance long.
  return above(sense * Cross(wedge.r1, w) - margin * d, sense * Cross(wedge.r1, dir)) &&
         above(sense * Cross(w, wedge.r2) - margin * d, sense * Cross(dir, wedge.r2)) &&
         above(d * d - margin * d - Dot(w, wedge.r1), -Dot(dir, wedge.r1)) &&
         above(d * d - margin * d - Dot(w, wedge.r2), -Dot(dir, wedge.r2)) &&
         above(wedge.cut - margin - Dot(w, wedge.bisector), -Dot(dir, wedge.bisector));
}

}  // namespace equidistanza
