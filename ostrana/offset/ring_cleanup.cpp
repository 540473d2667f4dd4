// Ring clean-up after tracing.
#include "ostrana/offset/ring_cleanup.h"

#include <cmath>
#include <cstddef>

#include "foundation/tolerances.h"

namespace equidistanza {
namespace {

// b adds nothing between a and c: it repeats one of them, or lies on the chord between them
// within a hair.
bool Redundant(const XY& a, const XY& b, const XY& c) {
  if (b == a || b == c) {
    return true;
  }
  const XY ab{b.x - a.x, b.y - a.y};
  const XY bc{c.x - b.x, c.y - b.y};
  const XY ac{c.x - a.x, c.y - a.y};
  const double off = std::abs(Cross(ab, ac));
  // The chord is no longer than |dx| + |dy|: most points are told without its length.
  if (off > kSamePoint * (std::abs(ac.x) + std::abs(ac.y))) {
    return false;
  }
  return off <= kSamePoint * std::hypot(ac.x, ac.y) && ab.x * bc.x + ab.y * bc.y >= 0;
}

}  // namespace

void SimplifyRing(std::vector<XY>& ring) {
  size_t kept = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    ring[kept++] = ring[i];
    while (kept >= 3 && Redundant(ring[kept - 3], ring[kept - 2], ring[kept - 1])) {
      ring[kept - 2] = ring[kept - 1];
      --kept;
    }
  }
  ring.resize(kept);
  size_t first = 0;
  bool changed = true;
  while (changed && ring.size() - first >= 3) {
    changed = false;
    if (Redundant(ring[ring.size() - 2], ring.back(), ring[first])) {
      ring.pop_back();
      changed = true;
    } else if (Redundant(ring.back(), ring[first], ring[first + 1])) {
      ++first;
      changed = true;
    }
  }
  ring.erase(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(first));
}

bool HasRoom(const std::vector<XY>& ring) {
  if (ring.size() < 3) {
    return false;
  }
  double area = 0;
  double bound = 0;  // |dx| + |dy| round the ring, at least its perimeter
  for (size_t i = 0; i < ring.size(); ++i) {
    const XY& a = ring[i];
    const XY& b = ring[(i + 1) % ring.size()];
    area += Cross(a, b);
    bound += std::abs(b.x - a.x) + std::abs(b.y - a.y);
  }
  if (std::abs(area) / 2 > kSamePoint * bound) {
    return true;
  }
  double perimeter = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const XY& a = ring[i];
    const XY& b = ring[(i + 1) % ring.size()];
    perimeter += std::hypot(b.x - a.x, b.y - a.y);
  }
  return std::abs(area) / 2 > kSamePoint * perimeter;
}

}  // namespace equidistanza
