// Polygon point lists: access, bounds and the point-in-polygon test.
#include "host/sdk/polygon.h"

#include <algorithm>

PDTPoint<double> PDPolygon::GetPoint(size_t index) const {
  return index < points_.size() ? points_[index] : PDTPoint<double>();
}

bool PDPolygon::SetPoint(size_t index, const PDTPoint<double>& p) {
  if (index >= points_.size()) {
    return false;
  }
  points_[index] = p;
  return true;
}

void PDPolygon::Delete(size_t first, size_t count) {
  // A first index past the end removes nothing. With 5 points, first 3 and count 10, n is clipped
  // to 2, so indices 3 and 4 go.
  if (first >= points_.size()) {
    return;
  }
  const size_t n = std::min(count, points_.size() - first);
  const auto begin = points_.begin() + static_cast<std::ptrdiff_t>(first);
  points_.erase(begin, begin + static_cast<std::ptrdiff_t>(n));
}

PDTRect<double> PDPolygon::Bounds() const {
  if (points_.empty()) {
    return {};
  }
  // Starting from the first point rather than an empty rectangle keeps (0, 0) out of the bounds.
  PDTRect<double> r(points_.front(), points_.front());
  for (const PDTPoint<double>& p : points_) {
    r.Include(p);
  }
  return r;
}

bool PDPolygon::Contains(const PDTPoint<double>& p) const {
  const size_t n = points_.size();
  if (n == 0) {
    return false;
  }
  bool inside = false;
  // j trails i, starting at the last point, so the edge from the last point back to the first is
  // also tested.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const PDTPoint<double>& a = points_[j];
    const PDTPoint<double>& b = points_[i];
    // A point exactly on an edge counts as inside, whatever the crossing count says.
    if (PDTLine<double>(a, b).DistanceTo(p) == 0) {
      return true;
    }
    // Toggles for each edge that crosses p's v-level to the right of p. The division runs only
    // when the first test holds, so a.v differs from b.v there.
    if ((b.v > p.v) != (a.v > p.v) && p.h < (a.h - b.h) * (p.v - b.v) / (a.v - b.v) + b.h) {
      inside = !inside;
    }
  }
  return inside;
}
