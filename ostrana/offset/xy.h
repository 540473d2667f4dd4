// The offset's points and vectors in the outline's own x = h, y = v, with the few products every
// part of the resolution takes of them.
#pragma once

namespace equidistanza {

struct XY {
  double x = 0;
  double y = 0;
};

inline bool operator==(const XY& a, const XY& b) {
  return a.x == b.x && a.y == b.y;
}

inline XY Sub(const XY& a, const XY& b) {
  return XY{a.x - b.x, a.y - b.y};
}

inline double Dot(const XY& a, const XY& b) {
  return a.x * b.x + a.y * b.y;
}

// Positive when b lies a quarter turn from a toward the positive y axis.
inline double Cross(const XY& a, const XY& b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace equidistanza
