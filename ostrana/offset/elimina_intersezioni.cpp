// Self-intersection removal on an offset outline, open or closed.
#include <algorithm>
#include <vector>

#include "ostrana/offset/equidistanza.h"
#include "ostrana/offset/loop_cut.h"

namespace {

using Point = PDTPoint<double>;

// The leftmost vertex (the upper one of a tie): on the outer outline, so a walk that starts there
// cuts loops away from the body instead of the body away from a loop.
size_t OuterVertex(const std::vector<Point>& ring) {
  size_t best = 0;
  for (size_t i = 1; i < ring.size(); ++i) {
    if (ring[i].h < ring[best].h || (ring[i].h == ring[best].h && ring[i].v < ring[best].v)) {
      best = i;
    }
  }
  return best;
}

// A closed outline walked from its outer vertex and round to it again, then turned back to start
// at its own first point when that point survives, so an outline without loops comes out as it
// went in.
std::vector<Point> CutClosedLoops(const std::vector<Point>& points) {
  const bool repeatsFirst = points.back() == points.front();
  std::vector<Point> ring(points.begin(), repeatsFirst ? points.end() - 1 : points.end());
  const size_t start = OuterVertex(ring);
  std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(start), ring.end());
  ring.push_back(ring.front());
  ring = equidistanza::CutLoops(ring, /*ring=*/true);
  ring.pop_back();
  const auto first = std::find(ring.begin(), ring.end(), points.front());
  if (first != ring.end()) {
    std::rotate(ring.begin(), first, ring.end());
  }
  if (repeatsFirst && !ring.empty()) {
    ring.push_back(ring.front());
  }
  return ring;
}

}  // namespace

void EliminaIntersezioni(bool closed, PDObject& polygon) {
  std::vector<Point>& points = polygon.PolygonRef()->Points();
  if (points.size() < 4) {
    return;
  }
  points = closed ? CutClosedLoops(points) : equidistanza::CutLoops(points, /*ring=*/false);
}
