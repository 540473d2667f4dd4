// The host's line: two points, with its angle, length, turns and points along it.
#pragma once

#include <cmath>
#include <ostream>

#include "host/sdk/point.h"
#include "host/sdk/tolerances.h"

template <typename T>
struct PDTLine {
  PDTPoint<T> first;
  PDTPoint<T> second;

  constexpr PDTLine() = default;
  constexpr PDTLine(const PDTPoint<T>& a, const PDTPoint<T>& b) : first(a), second(b) {}

  PDTPoint<T> Delta() const { return second - first; }
  bool IsEmpty() const { return first == second; }
  T Length() const { return Delta().Length(); }
  PDTPoint<T> MidPt() const { return (first + second) / T(2); }

  // atan2(dv, dh) in (-pi, pi]. A leftward line gives exactly +pi: dv + 0.0 turns a -0.0
  // difference into +0.0, which atan2 needs for that. An empty line has no direction: 0.
  double Angle() const {
    const double dv = double(second.v - first.v) + 0.0;
    const double dh = double(second.h - first.h);
    if (dv == 0 && dh == 0) {
      return 0.0;
    }
    const double a = std::atan2(dv, dh);
    return std::isnan(a) ? 0.0 : a;
  }

  PDTLine& Rotate(double angle, const PDTPoint<T>& pivot) {
    first.Rotate(angle, pivot);
    second.Rotate(angle, pivot);
    return *this;
  }

  PDTLine& Offset(T dh, T dv) {
    first.Offset(dh, dv);
    second.Offset(dh, dv);
    return *this;
  }

  // The point at distance d from the first point toward the second (fromFirst true) or from the
  // second toward the first (false). d beyond the length lies past the far end; a negative d
  // lies behind the near end. An empty line has no direction: the near end itself.
  PDTPoint<T> CalcPtFromEnd(T d, bool fromFirst) const {
    const PDTPoint<T>& from = fromFirst ? first : second;
    const PDTPoint<T>& to = fromFirst ? second : first;
    const T len = Length();
    if (len == 0) {
      return from;
    }
    return from + (to - from) * (d / len);
  }

  // The parameter of the foot of p along the carrier: 0 at first, 1 at second.
  double FootParameter(const PDTPoint<T>& p) const {
    const PDTPoint<T> d = Delta();
    const double len2 = double(d.h) * d.h + double(d.v) * d.v;
    if (len2 == 0) {
      return 0.0;
    }
    return ((p.h - first.h) * d.h + (p.v - first.v) * d.v) / len2;
  }

  // The foot of the perpendicular from p on the infinite carrier (the first point when empty).
  PDTPoint<T> PerpendicularPt(const PDTPoint<T>& p) const {
    return first + Delta() * T(FootParameter(p));
  }

  // The perpendicular through p: from p, as long as this line, turned a quarter clockwise on
  // screen from this line's direction.
  PDTLine Perpendicular(const PDTPoint<T>& p) const {
    const PDTPoint<T> d = Delta();
    return PDTLine(p, PDTPoint<T>(p.v + d.h, p.h - d.v));
  }

  // The perpendicular bisector: as long as this line, centred on its middle.
  PDTLine Perpendicular() const {
    const PDTPoint<T> d = Delta() / T(2);
    const PDTPoint<T> m = MidPt();
    return PDTLine(PDTPoint<T>(m.v - d.h, m.h + d.v), PDTPoint<T>(m.v + d.h, m.h - d.v));
  }

  // Where the infinite carriers of this line and `other` meet. Parallel or empty lines do not
  // meet: false, and pt is left as it was.
  bool Intersects(const PDTLine& other, PDTPoint<T>& pt) const;

  // Distance from p to the segment (not the carrier).
  T DistanceTo(const PDTPoint<T>& p) const {
    double t = FootParameter(p);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return p.Distance(first + Delta() * T(t));
  }

  // True when p lies within `tolerance` of the segment.
  bool HitTest(const PDTPoint<T>& p, T tolerance) const { return DistanceTo(p) <= tolerance; }

  bool operator==(const PDTLine& o) const { return first == o.first && second == o.second; }
  bool operator!=(const PDTLine& o) const { return !(*this == o); }
};

// The cross product of (b - a) and (p - a): positive when p lies clockwise on screen of a->b.
template <typename T>
double PDCross(const PDTPoint<T>& a, const PDTPoint<T>& b, const PDTPoint<T>& p) {
  return double(b.h - a.h) * double(p.v - a.v) - double(b.v - a.v) * double(p.h - a.h);
}

// Where the infinite lines a1-a2 and b1-b2 meet; the parameters along each are written to ta and
// tb. False for parallel or empty lines: their determinant vanishes against the lengths (a
// relative test, since drawings mix sizes of 1e-3 and 1e5).
template <typename T>
bool PDLineParameters(const PDTPoint<T>& a1, const PDTPoint<T>& a2, const PDTPoint<T>& b1,
                      const PDTPoint<T>& b2, double& ta, double& tb) {
  const double ah = a2.h - a1.h;
  const double av = a2.v - a1.v;
  const double bh = b2.h - b1.h;
  const double bv = b2.v - b1.v;
  const double det = ah * bv - av * bh;
  const double scale = std::hypot(ah, av) * std::hypot(bh, bv);
  if (scale == 0 || std::abs(det) <= kParallelLinesSine * scale || !std::isfinite(det)) {
    return false;
  }
  const double ch = b1.h - a1.h;
  const double cv = b1.v - a1.v;
  ta = (ch * bv - cv * bh) / det;
  tb = (ch * av - cv * ah) / det;
  return true;
}

template <typename T>
bool PDTLine<T>::Intersects(const PDTLine& other, PDTPoint<T>& pt) const {
  double ta = 0;
  double tb = 0;
  if (!PDLineParameters(first, second, other.first, other.second, ta, tb)) {
    return false;
  }
  pt = first + Delta() * T(ta);
  return true;
}

template <typename T>
std::ostream& operator<<(std::ostream& out, const PDTLine<T>& l) {
  return out << l.first << "-" << l.second;
}
