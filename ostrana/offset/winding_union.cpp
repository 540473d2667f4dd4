// The winding union of one closed outline over a half-edge graph of its split pieces.
#include "ostrana/offset/winding_union.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/tolerances.h"
#include "ostrana/offset/bucket_sort.h"

namespace equidistanza {
namespace {

constexpr int kUnknown = INT_MIN;

double Cross(const XY& a, const XY& b) {
  return a.x * b.y - a.y * b.x;
}

// b adds nothing between a and c: it repeats one of them, or lies on the chord between them
// within a hair.
bool Redundant(const XY& a, const XY& b, const XY& c) {
  if (b == a || b == c) {
    return true;
  }
  const XY ab{b.x - a.x, b.y - a.y};
  const XY bc{c.x - b.x, c.y - b.y};
  const XY ac{c.x - a.x, c.y - a.y};
  const double chord = std::hypot(ac.x, ac.y);
  return std::abs(Cross(ab, ac)) <= kSamePoint * chord && ab.x * bc.x + ab.y * bc.y >= 0;
}

// Drops the points a ring does not need, round its start too.
void Simplify(std::vector<XY>& ring) {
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

// A ring with room inside: thinner than a hair all along, it is rounding, not a piece.
bool HasRoom(const std::vector<XY>& ring) {
  if (ring.size() < 3) {
    return false;
  }
  double area = 0;
  double perimeter = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const XY& a = ring[i];
    const XY& b = ring[(i + 1) % ring.size()];
    area += Cross(a, b);
    perimeter += std::hypot(b.x - a.x, b.y - a.y);
  }
  return std::abs(area) / 2 > kSamePoint * perimeter;
}

}  // namespace

void WindingUnion::BuildEdges() {
  // Sub-edges along the same two points are one edge whose weight sums their directions.
  std::vector<uint32_t>& order = queue_;
  order.resize(subEdges_.size());
  for (uint32_t s = 0; s < order.size(); ++s) {
    order[s] = s;
  }
  const auto lo = [&](uint32_t s) { return std::min(subEdges_[s].from, subEdges_[s].to); };
  const auto hi = [&](uint32_t s) { return std::max(subEdges_[s].from, subEdges_[s].to); };
  BucketSort(
      order, static_cast<uint32_t>(points_.size()), lo,
      [&](uint32_t p, uint32_t q) { return hi(p) < hi(q) || (hi(p) == hi(q) && p < q); }, counts_,
      scratch_);
  edges_.clear();
  subEdgeHalf_.resize(subEdges_.size());
  for (const uint32_t s : order) {
    const SubEdge& e = subEdges_[s];
    if (edges_.empty() || edges_.back().lo != lo(s) || edges_.back().hi != hi(s)) {
      edges_.push_back(Edge{lo(s), hi(s), 0});
    }
    const bool forward = e.from < e.to;
    edges_.back().weight += forward ? 1 : -1;
    subEdgeHalf_[s] = 2 * static_cast<uint32_t>(edges_.size() - 1) + (forward ? 0 : 1);
  }
}

void WindingUnion::BuildHalfEdges() {
  const size_t halves = 2 * edges_.size();
  outStart_.assign(points_.size() + 1, 0);
  const auto from = [&](uint32_t h) { return h % 2 == 0 ? edges_[h / 2].lo : edges_[h / 2].hi; };
  const auto to = [&](uint32_t h) { return h % 2 == 0 ? edges_[h / 2].hi : edges_[h / 2].lo; };
  for (uint32_t h = 0; h < halves; ++h) {
    ++outStart_[from(h) + 1];
  }
  for (size_t p = 0; p < points_.size(); ++p) {
    outStart_[p + 1] += outStart_[p];
  }
  out_.resize(halves);
  position_.assign(outStart_.begin(), outStart_.end() - 1);
  for (uint32_t h = 0; h < halves; ++h) {
    out_[position_[from(h)]++] = h;
  }
  position_.resize(halves);
  angle_.resize(halves);
  for (size_t p = 0; p < points_.size(); ++p) {
    const auto first = out_.begin() + outStart_[p];
    const auto last = out_.begin() + outStart_[p + 1];
    // Two edges at a point need no order; crossings and touches are sorted by direction.
    if (last - first > 2) {
      for (auto it = first; it != last; ++it) {
        const XY& a = points_[from(*it)];
        const XY& b = points_[to(*it)];
        angle_[*it] = std::atan2(b.y - a.y, b.x - a.x);
      }
      std::sort(first, last, [&](uint32_t a, uint32_t b) { return angle_[a] < angle_[b]; });
    }
    for (uint32_t k = outStart_[p]; k < outStart_[p + 1]; ++k) {
      position_[out_[k]] = k;
    }
  }
}

void WindingUnion::TraceFaces() {
  const size_t halves = out_.size();
  face_.assign(halves, UINT32_MAX);
  faceStart_.clear();
  faceHalves_.clear();
  faceArea_.clear();
  // The next half-edge round the face on the left: the first one clockwise from the way back.
  const auto next = [&](uint32_t h) {
    const Edge& e = edges_[h / 2];
    const uint32_t at = h % 2 == 0 ? e.hi : e.lo;
    const uint32_t first = outStart_[at];
    const uint32_t degree = outStart_[at + 1] - first;
    const uint32_t back = position_[h ^ 1] - first;
    return out_[first + (back == 0 ? degree : back) - 1];
  };
  for (uint32_t start = 0; start < halves; ++start) {
    if (face_[start] != UINT32_MAX) {
      continue;
    }
    const uint32_t f = static_cast<uint32_t>(faceStart_.size());
    faceStart_.push_back(static_cast<uint32_t>(faceHalves_.size()));
    double area = 0;
    uint32_t h = start;
    do {
      face_[h] = f;
      faceHalves_.push_back(h);
      const Edge& e = edges_[h / 2];
      area +=
          h % 2 == 0 ? Cross(points_[e.lo], points_[e.hi]) : Cross(points_[e.hi], points_[e.lo]);
      h = next(h);
    } while (face_[h] == UINT32_MAX);
    faceArea_.push_back(area);
  }
  faceStart_.push_back(static_cast<uint32_t>(faceHalves_.size()));
}

void WindingUnion::Wind(int orientation) {
  const size_t faces = faceArea_.size();
  winding_.assign(faces, kUnknown);
  // The outer face runs clockwise round the whole graph: the most negative area.
  const uint32_t outer = static_cast<uint32_t>(
      std::min_element(faceArea_.begin(), faceArea_.end()) - faceArea_.begin());
  winding_[outer] = 0;
  queue_.clear();
  queue_.push_back(outer);
  for (size_t q = 0; q < queue_.size(); ++q) {
    const uint32_t f = queue_[q];
    for (uint32_t k = faceStart_[f]; k < faceStart_[f + 1]; ++k) {
      const uint32_t h = faceHalves_[k];
      const uint32_t g = face_[h ^ 1];
      if (winding_[g] == kUnknown) {
        const int weight = edges_[h / 2].weight;
        winding_[g] = winding_[f] - (h % 2 == 0 ? weight : -weight);
        queue_.push_back(g);
      }
    }
  }
  const size_t halves = out_.size();
  kept_.resize(halves);
  const auto inside = [&](uint32_t f) {
    return winding_[f] != kUnknown && winding_[f] * orientation > 0;
  };
  for (uint32_t h = 0; h < halves; ++h) {
    kept_[h] = inside(face_[h]) && !inside(face_[h ^ 1]);
  }
}

void WindingUnion::Chain(int orientation, std::vector<std::vector<XY>>& pieces) {
  used_.assign(out_.size(), 0);
  const auto chainFrom = [&](uint32_t start) {
    std::vector<XY> ring;
    uint32_t h = start;
    while (true) {
      used_[h] = 1;
      const Edge& e = edges_[h / 2];
      ring.push_back(points_[h % 2 == 0 ? e.lo : e.hi]);
      const uint32_t at = h % 2 == 0 ? e.hi : e.lo;
      const uint32_t first = outStart_[at];
      const uint32_t degree = outStart_[at + 1] - first;
      uint32_t next = UINT32_MAX;
      // Clockwise from the way back: the piece's own next edge where two pieces touch.
      for (uint32_t step = 1; step <= degree; ++step) {
        const uint32_t c = out_[first + (position_[h ^ 1] - first + degree - step) % degree];
        if (c == start || (kept_[c] && !used_[c])) {
          next = c;
          break;
        }
      }
      if (next == UINT32_MAX || next == start) {
        break;
      }
      h = next;
    }
    if (orientation < 0) {
      // Back to the source's direction, still starting where the chain started.
      std::reverse(ring.begin(), ring.end());
      if (ring.size() >= 2) {
        std::rotate(ring.begin(), ring.end() - 2, ring.end());
      }
    }
    Simplify(ring);
    if (HasRoom(ring)) {
      pieces.push_back(std::move(ring));
    }
  };
  // In the outline's own order, so that an outline without crossings keeps its start.
  for (const uint32_t half : subEdgeHalf_) {
    for (const uint32_t h : {half, half ^ 1}) {
      if (kept_[h] && !used_[h]) {
        chainFrom(h);
      }
    }
  }
}

void WindingUnion::Resolve(const std::vector<XY>& ring, int orientation,
                           std::vector<std::vector<XY>>& pieces) {
  pieces.clear();
  if (ring.size() < 3) {
    return;
  }
  points_.assign(ring.begin(), ring.end());
  splitter_.Split(points_, /*closed=*/true, subEdges_, isSplit_);
  if (subEdges_.empty()) {
    return;
  }
  BuildEdges();
  BuildHalfEdges();
  TraceFaces();
  Wind(orientation);
  Chain(orientation, pieces);
}

}  // namespace equidistanza
