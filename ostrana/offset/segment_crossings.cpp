// Crossing search over a uniform grid: each edge is entered in the cells it passes through, and
// each pair of edges sharing a cell is tested once.
#include "ostrana/offset/segment_crossings.h"

#include "ostrana/offset/bucket_sort.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace equidistanza {
namespace {

constexpr int kMaxCellsPerSide = 2048;

// Points closer than this fraction of the outline's size are one point: far above the rounding
// of crossings of edges that meet at any angle a drawing holds, far below anything it shows.
constexpr double kSameCrossing = 1e-10;
constexpr uint32_t kNeighbours = 16;

double Orient(const XY& a, const XY& b, const XY& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Where c lies along a->b, as a fraction of its length.
double Along(const XY& a, const XY& b, const XY& c) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return ((c.x - a.x) * dx + (c.y - a.y) * dy) / (dx * dx + dy * dy);
}

bool Opposite(double p, double q) {
  return (p > 0 && q < 0) || (p < 0 && q > 0);
}

}  // namespace

void CrossingSplitter::BuildGrid(const std::vector<XY>& points) {
  // About one cell per edge, square, never so many that a side passes the cap.
  grid_.Fit(points, std::max<uint32_t>(edgeCount_, 1), 0.0, kMaxCellsPerSide);
  const size_t cells = grid_.Cells();
  cellStart_.assign(cells + 1, 0);
  boxes_.resize(edgeCount_);
  const auto edgeEnds = [&](uint32_t e, XY& a, XY& b) {
    a = points[edges_[e].from];
    b = points[edges_[e].to];
  };
  // Each edge's cells are walked once, kept in edge order for the search.
  edgeCellStart_.resize(edgeCount_ + 1);
  edgeCells_.clear();
  XY a, b;
  for (uint32_t e = 0; e < edgeCount_; ++e) {
    edgeEnds(e, a, b);
    boxes_[e] = Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    edgeCellStart_[e] = static_cast<uint32_t>(edgeCells_.size());
    ForEachCell(a, b, [&](size_t c) {
      edgeCells_.push_back(static_cast<uint32_t>(c));
      ++cellStart_[c + 1];
    });
  }
  edgeCellStart_[edgeCount_] = static_cast<uint32_t>(edgeCells_.size());
  for (size_t c = 0; c < cells; ++c) {
    cellStart_[c + 1] += cellStart_[c];
  }
  cellEdges_.resize(cellStart_[cells]);
  order_.assign(cellStart_.begin(), cellStart_.end() - 1);  // fill positions
  for (uint32_t e = 0; e < edgeCount_; ++e) {
    for (uint32_t k = edgeCellStart_[e]; k < edgeCellStart_[e + 1]; ++k) {
      cellEdges_[order_[edgeCells_[k]]++] = e;
    }
  }
}

// The cells a->b passes through, column by column, each widened by a sliver so that rounding at
// a cell's edge never leaves a cell out.
template <typename F>
void CrossingSplitter::ForEachCell(const XY& a, const XY& b, F&& f) const {
  const XY& lo = a.x <= b.x ? a : b;
  const XY& hi = a.x <= b.x ? b : a;
  const double slack = grid_.cell * 1e-6;
  const int c0 = grid_.Column(lo.x - slack);
  const int c1 = grid_.Column(hi.x + slack);
  const double dx = hi.x - lo.x;
  for (int c = c0; c <= c1; ++c) {
    double y0 = lo.y;
    double y1 = hi.y;
    if (dx > 0) {
      const double xa = std::max(lo.x, grid_.minX + c * grid_.cell);
      const double xb = std::min(hi.x, grid_.minX + (c + 1) * grid_.cell);
      y0 = lo.y + (hi.y - lo.y) * std::clamp((xa - lo.x) / dx, 0.0, 1.0);
      y1 = lo.y + (hi.y - lo.y) * std::clamp((xb - lo.x) / dx, 0.0, 1.0);
    }
    const int r0 = grid_.Row(std::min(y0, y1) - slack);
    const int r1 = grid_.Row(std::max(y0, y1) + slack);
    for (int r = r0; r <= r1; ++r) {
      f(grid_.Index(r, c));
    }
  }
}

void CrossingSplitter::Test(std::vector<XY>& points, uint32_t i, uint32_t j) {
  const uint32_t ia = edges_[i].from;
  const uint32_t ib = edges_[i].to;
  const uint32_t ic = edges_[j].from;
  const uint32_t id = edges_[j].to;
  const XY a = points[ia];
  const XY b = points[ib];
  const XY c = points[ic];
  const XY d = points[id];
  if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
      std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y)) {
    return;
  }
  const double o1 = Orient(a, b, c);
  const double o2 = Orient(a, b, d);
  const double o3 = Orient(c, d, a);
  const double o4 = Orient(c, d, b);
  if (Opposite(o1, o2) && Opposite(o3, o4)) {
    const double t = o3 / (o3 - o4);
    const double u = o1 / (o1 - o2);
    const uint32_t k = static_cast<uint32_t>(points.size());
    // Upright and level edges give their own coordinate exactly.
    XY x{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    x.x = a.x == b.x ? a.x : c.x == d.x ? c.x : x.x;
    x.y = a.y == b.y ? a.y : c.y == d.y ? c.y : x.y;
    points.push_back(x);
    events_.push_back(Event{i, t, k});
    events_.push_back(Event{j, u, k});
    return;
  }
  // Touches: an end of one edge on the other (collinear overlaps give two of them).
  const auto touch = [&](uint32_t edge, const XY& p, const XY& q, double o, uint32_t point) {
    if (o != 0) {
      return;
    }
    const XY& r = points[point];
    if (r == p || r == q) {
      return;
    }
    const double t = Along(p, q, r);
    if (t > 0 && t < 1) {
      events_.push_back(Event{edge, t, point});
    }
  };
  touch(i, a, b, o1, ic);
  touch(i, a, b, o2, id);
  touch(j, c, d, o3, ia);
  touch(j, c, d, o4, ib);
}

// Points within a hair of each other are one point, the first of them in x order: crossings of
// three edges at one place come out a rounding apart, and the hair-long edges between them would
// leave the graph's order round its points inconsistent.
void CrossingSplitter::Unify(std::vector<XY>& points) {
  const uint32_t n = static_cast<uint32_t>(points.size());
  // Sorted as records of (x, y, index) with their slice of x, so that the sort reads its keys in
  // place; slices about two points wide, so that each sorts in a step or two.
  const uint32_t slices = std::max<uint32_t>(static_cast<uint32_t>(grid_.nx), n / 2);
  const double perSlice = slices / (grid_.nx * grid_.cell);
  keys_.resize(n);
  for (uint32_t k = 0; k < n; ++k) {
    const double at = (points[k].x - grid_.minX) * perSlice;
    const double slice = at >= 0 ? std::min(at, slices - 1.0) : 0.0;  // NaN too goes first
    keys_[k] = Key{points[k].x, points[k].y, k, static_cast<uint32_t>(slice)};
  }
  // By slice, then by x within it: the same order as by x alone.
  BucketSort(
      keys_, slices, [](const Key& p) { return p.slice; },
      [](const Key& a, const Key& b) {
        return a.x < b.x || (a.x == b.x && (a.y < b.y || (a.y == b.y && a.point < b.point)));
      },
      counts_, keyScratch_);
  const double hair = kSameCrossing * std::max<double>(grid_.nx, grid_.ny) * grid_.cell;
  canonical_.resize(n);
  uint32_t sameX = 0;  // where the run of keys with this key's x starts
  for (uint32_t k = 0; k < n; ++k) {
    const Key& key = keys_[k];
    canonical_[key.point] = key.point;
    if (k > 0 && keys_[k - 1].x != key.x) {
      sameX = k;
    }
    // A few neighbours back suffice: points of one place sort next to each other.
    const uint32_t nearest = k > kNeighbours ? k - kNeighbours : 0;
    for (uint32_t j = k; j-- > nearest && key.x - keys_[j].x <= hair;) {
      const Key& other = keys_[j];
      if (j >= sameX && other.y < key.y - hair) {
        j = sameX;  // the rest of this x lies lower still
        continue;
      }
      if (canonical_[other.point] == other.point && std::abs(key.y - other.y) <= hair) {
        canonical_[key.point] = other.point;
        break;
      }
    }
  }
}

void CrossingSplitter::Split(std::vector<XY>& points, bool closed, std::vector<SubEdge>& subEdges,
                             std::vector<char>& isSplit) {
  const uint32_t n = static_cast<uint32_t>(points.size());
  const uint32_t count = n < 2 ? 0 : (closed ? n : n - 1);
  edges_.resize(count);
  for (uint32_t e = 0; e < count; ++e) {
    edges_[e] = SubEdge{e, e + 1 < n ? e + 1 : 0, e};
  }
  SplitEdges(points, subEdges, isSplit);
}

void CrossingSplitter::Split(std::vector<XY>& points, const std::vector<SubEdge>& edges,
                             std::vector<SubEdge>& subEdges, std::vector<char>& isSplit) {
  edges_.assign(edges.begin(), edges.end());
  SplitEdges(points, subEdges, isSplit);
}

void CrossingSplitter::SplitEdges(std::vector<XY>& points, std::vector<SubEdge>& subEdges,
                                  std::vector<char>& isSplit) {
  subEdges.clear();
  events_.clear();
  edgeCount_ = static_cast<uint32_t>(edges_.size());
  if (edgeCount_ == 0) {
    isSplit.assign(points.size(), 0);
    return;
  }
  BuildGrid(points);
  stamp_.assign(edgeCount_, std::numeric_limits<uint32_t>::max());
  // A cell lists its edges in order, and the edges are taken in order: an edge's own place in
  // each of its cells is that cell's next one, and only the edges after it are tested from here.
  order_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (uint32_t e = 0; e < edgeCount_; ++e) {
    const Box& box = boxes_[e];
    for (uint32_t cellIndex = edgeCellStart_[e]; cellIndex < edgeCellStart_[e + 1]; ++cellIndex) {
      const uint32_t c = edgeCells_[cellIndex];
      const auto last = cellEdges_.begin() + cellStart_[c + 1];
      for (auto it = cellEdges_.begin() + ++order_[c]; it != last; ++it) {
        const uint32_t f = *it;
        if (stamp_[f] != e) {
          stamp_[f] = e;
          const Box& other = boxes_[f];
          if (box.maxX >= other.minX && other.maxX >= box.minX && box.maxY >= other.minY &&
              other.maxY >= box.minY) {
            Test(points, e, f);
          }
        }
      }
    }
  }
  BucketSort(
      events_, edgeCount_, [](const Event& e) { return e.edge; },
      [](const Event& p, const Event& q) { return p.t < q.t; }, counts_, eventScratch_);
  Unify(points);
  isSplit.assign(points.size(), 0);
  for (const Event& e : events_) {
    isSplit[canonical_[e.point]] = 1;
  }
  size_t next = 0;
  for (uint32_t e = 0; e < edgeCount_; ++e) {
    uint32_t from = canonical_[edges_[e].from];
    const uint32_t end = canonical_[edges_[e].to];
    for (; next < events_.size() && events_[next].edge == e; ++next) {
      const uint32_t at = canonical_[events_[next].point];
      if (at != from) {
        subEdges.push_back(SubEdge{from, at, e});
        from = at;
      }
    }
    if (end != from) {
      subEdges.push_back(SubEdge{from, end, e});
    }
  }
}

}  // namespace equidistanza
