// The host's point: a (vertical, horizontal) pair in drawing units, v growing downward.
#pragma once

#include <cmath>
#include <optional>
#include <ostream>

#include "host/kit/export.h"
#include "host/sdk/tolerances.h"

namespace kit {
class Value;
}

// Angles are radians, clockwise on screen: since v grows downward this is the plain atan2 of
// screen coordinates. Quarter and half turns come out exact (cos(pi/2) is 6e-17 in doubles,
// which would leave a trace in every listing otherwise).
struct PD_API PDCosSin {
  double cos;
  double sin;
};

inline PDCosSin PDCosSinOf(double angle) {
  double c = std::cos(angle);
  double s = std::sin(angle);
  if (std::abs(c) < kCosSinResidue) {
    c = 0.0;
    s = s > 0 ? 1.0 : -1.0;
  } else if (std::abs(s) < kCosSinResidue) {
    s = 0.0;
    c = c > 0 ? 1.0 : -1.0;
  }
  return {c, s};
}

template <typename T>
struct PDTPoint {
  T v{};
  T h{};

  constexpr PDTPoint() = default;
  constexpr PDTPoint(T vertical, T horizontal) : v(vertical), h(horizontal) {}

  // The host's point dictionary {"v": real, "h": real}. Anything else, damaged settings
  // included, reads as (0, 0); FromDictionary tells the two apart. Defined out of line
  // (geometry_value.cpp, for double) so that this header does not pull in kit/value.h.
  explicit PDTPoint(const kit::Value& value);
  operator kit::Value() const;
  // nullopt unless `value` is a dictionary whose "v" and "h" are finite numbers.
  static std::optional<PDTPoint> FromDictionary(const kit::Value& value);

  // Horizontal first, unlike the constructor: this is the host's order.
  PDTPoint& Offset(T dh, T dv) {
    h += dh;
    v += dv;
    return *this;
  }

  // Turns the point about `centre`; clockwise on screen for a positive angle, so that
  // centre + (dh = L, dv = 0) turned by a line's Angle() lies along that line. A turn by exactly
  // 0 leaves the coordinates bit-identical.
  PDTPoint& Rotate(double angle, const PDTPoint& centre) {
    if (angle == 0) {
      return *this;
    }
    return RotateBy(PDCosSinOf(angle), centre);
  }

  // Turns the point as Rotate does by an angle other than 0 whose PDCosSinOf is `cs`: for many
  // points turned by one angle, with its cosine and sine taken once.
  PDTPoint& RotateBy(const PDCosSin& cs, const PDTPoint& centre) {
    const double dh = h - centre.h;
    const double dv = v - centre.v;
    h = centre.h + (dh * cs.cos - dv * cs.sin);
    v = centre.v + (dh * cs.sin + dv * cs.cos);
    return *this;
  }

  // A copy turned about `centre` (see Rotate).
  PDTPoint Rotated(double angle, const PDTPoint& centre) const {
    PDTPoint p = *this;
    return p.Rotate(angle, centre);
  }

  // Distance from (0, 0): the length of the point taken as a vector.
  T Length() const { return std::hypot(h, v); }
  T Distance(const PDTPoint& other) const { return (*this - other).Length(); }

  PDTPoint operator+(const PDTPoint& o) const { return {v + o.v, h + o.h}; }
  PDTPoint operator-(const PDTPoint& o) const { return {v - o.v, h - o.h}; }
  PDTPoint operator-() const { return {-v, -h}; }
  PDTPoint operator*(T f) const { return {v * f, h * f}; }
  PDTPoint operator/(T d) const { return {v / d, h / d}; }
  PDTPoint& operator+=(const PDTPoint& o) { return *this = *this + o; }
  PDTPoint& operator-=(const PDTPoint& o) { return *this = *this - o; }
  PDTPoint& operator*=(T f) { return *this = *this * f; }
  PDTPoint& operator/=(T d) { return *this = *this / d; }
  bool operator==(const PDTPoint& o) const { return v == o.v && h == o.h; }
  bool operator!=(const PDTPoint& o) const { return !(*this == o); }
};

template <typename T>
PDTPoint<T> operator*(T f, const PDTPoint<T>& p) {
  return p * f;
}

// "(v, h)", so that test failures read as points.
template <typename T>
std::ostream& operator<<(std::ostream& out, const PDTPoint<T>& p) {
  return out << "(v " << p.v << ", h " << p.h << ")";
}
