// The host's rectangle: (top, left, bottom, right) in drawing units, v growing downward.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

#include "host/sdk/point.h"

template <typename T>
struct PDTRect {
  T top{};
  T left{};
  T bottom{};
  T right{};

  constexpr PDTRect() = default;
  // The host's order: horizontal first. Stored as given, not normalised.
  constexpr PDTRect(T l, T t, T r, T b) : top(t), left(l), bottom(b), right(r) {}
  // From two opposite corners given in either order: always normalised.
  PDTRect(const PDTPoint<T>& a, const PDTPoint<T>& b)
      : top(std::min(a.v, b.v)),
        left(std::min(a.h, b.h)),
        bottom(std::max(a.v, b.v)),
        right(std::max(a.h, b.h)) {}

  // The host's rectangle dictionary {"top", "left", "bottom", "right": reals}. Anything else
  // reads as the empty rectangle at (0, 0); FromDictionary tells the two apart. Defined out of line
  // beside the point's (geometry_value.cpp).
  explicit PDTRect(const kit::Value& value);
  operator kit::Value() const;
  // nullopt unless `value` is a dictionary whose four keys are finite numbers.
  static std::optional<PDTRect> FromDictionary(const kit::Value& value);

  T Width() const { return right - left; }
  T Height() const { return bottom - top; }
  bool IsEmpty() const { return !(right > left && bottom > top); }

  PDTPoint<T> MidPt() const { return {(top + bottom) / T(2), (left + right) / T(2)}; }
  PDTPoint<T> TopLeft() const { return {top, left}; }
  PDTPoint<T> TopRight() const { return {top, right}; }
  PDTPoint<T> BottomLeft() const { return {bottom, left}; }
  PDTPoint<T> BottomRight() const { return {bottom, right}; }

  PDTRect& Offset(T dh, T dv) {
    left += dh;
    right += dh;
    top += dv;
    bottom += dv;
    return *this;
  }

  // Shrinks by d on every side (a negative d grows).
  PDTRect& Inset(T d) {
    top += d;
    left += d;
    bottom -= d;
    right -= d;
    return *this;
  }
  // Grows by d on every side (a negative d shrinks).
  PDTRect& Outset(T d) { return Inset(-d); }

  // Scales width and height by f about the rectangle's own middle, which stays where it is.
  PDTRect& Scale(T f) {
    const PDTPoint<T> m = MidPt();
    const T hw = Width() / T(2) * f;
    const T hh = Height() / T(2) * f;
    top = m.v - hh;
    bottom = m.v + hh;
    left = m.h - hw;
    right = m.h + hw;
    return *this;
  }

  // True for points inside or on the edges.
  bool Contains(const PDTPoint<T>& p) const {
    return p.v >= top && p.v <= bottom && p.h >= left && p.h <= right;
  }

  // Widens to take in `p`.
  PDTRect& Include(const PDTPoint<T>& p) {
    top = std::min(top, p.v);
    bottom = std::max(bottom, p.v);
    left = std::min(left, p.h);
    right = std::max(right, p.h);
    return *this;
  }

  // Widens to take in `r`.
  PDTRect& Union(const PDTRect& r) {
    Include(r.TopLeft());
    return Include(r.BottomRight());
  }

  bool operator==(const PDTRect& o) const {
    return top == o.top && left == o.left && bottom == o.bottom && right == o.right;
  }
  bool operator!=(const PDTRect& o) const { return !(*this == o); }
};

// "(top, left, bottom, right)", so that test failures read as rectangles.
template <typename T>
std::ostream& operator<<(std::ostream& out, const PDTRect<T>& r) {
  return out << "(top " << r.top << ", left " << r.left << ", bottom " << r.bottom << ", right "
             << r.right << ")";
}
