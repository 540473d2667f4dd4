// The boundary of the grown or shrunk source from its raw outline and the pieces it bounds.
#include "ostrana/offset/cell_union.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "foundation/tolerances.h"
#include "ostrana/offset/bucket_sort.h"

namespace equidistanza {
namespace {

constexpr int kMaxCellsPerSide = 1024;
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

double Cross(const XY& a, const XY& b) {
  return a.x * b.y - a.y * b.x;
}

XY Middle(const XY& a, const XY& b) {
  return XY{(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The point a piece of outline is judged by: off its middle, where a symmetric outline puts the
// seam between two pieces, at the golden section.
XY Sample(const XY& a, const XY& b) {
  constexpr double kAlong = 0.3819660112501051;
  return XY{a.x + (b.x - a.x) * kAlong, a.y + (b.y - a.y) * kAlong};
}

bool Owns(const RawTag& tag, int32_t piece) {
  return tag.own[0] == piece || tag.own[1] == piece || tag.own[2] == piece;
}

bool InBox(const Wedge& wedge, const XY& p) {
  return p.x >= wedge.lo.x && p.x <= wedge.hi.x && p.y >= wedge.lo.y && p.y <= wedge.hi.y;
}

// The squared distance from `p` to the strip's source segment.
double SourceDistance2(const Strip& strip, const XY& p) {
  const XY w{p.x - strip.from.x, p.y - strip.from.y};
  const double s = w.x * strip.u.x + w.y * strip.u.y;
  if (s <= 0) {
    return w.x * w.x + w.y * w.y;
  }
  if (s >= strip.length) {
    const double x = w.x - strip.u.x * strip.length;
    const double y = w.y - strip.u.y * strip.length;
    return x * x + y * y;
  }
  const double r = w.x * strip.n.x + w.y * strip.n.y;
  return r * r;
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
  const double off = std::abs(Cross(ab, ac));
  // The chord is no longer than |dx| + |dy|: most points are told without its length.
  if (off > kSamePoint * (std::abs(ac.x) + std::abs(ac.y))) {
    return false;
  }
  return off <= kSamePoint * std::hypot(ac.x, ac.y) && ab.x * bc.x + ab.y * bc.y >= 0;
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

}  // namespace

// Each strip is entered in the cells its reach covers: its source segment widened by the
// distance, and the wedge at its start.
void CellUnion::Index() {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const auto reach = [&](size_t k, XY& lo, XY& hi) {
    const Strip& s = outline.strips[k];
    const XY to{s.from.x + s.u.x * s.length, s.from.y + s.u.y * s.length};
    lo = XY{std::min(s.from.x, to.x) - d, std::min(s.from.y, to.y) - d};
    hi = XY{std::max(s.from.x, to.x) + d, std::max(s.from.y, to.y) + d};
    const Wedge& w = outline.wedges[k];
    if (w.kind != Wedge::Kind::kNone) {
      lo = XY{std::min(lo.x, w.lo.x), std::min(lo.y, w.lo.y)};
      hi = XY{std::max(hi.x, w.hi.x), std::max(hi.y, w.hi.y)};
    }
  };
  const size_t strips = outline.strips.size();
  XY lo, hi;
  box_.assign(2, XY{});
  for (size_t k = 0; k < strips; ++k) {
    reach(k, lo, hi);
    box_[0] = k == 0 ? lo : XY{std::min(box_[0].x, lo.x), std::min(box_[0].y, lo.y)};
    box_[1] = k == 0 ? hi : XY{std::max(box_[1].x, hi.x), std::max(box_[1].y, hi.y)};
  }
  grid_.Fit(box_, static_cast<double>(strips), d, kMaxCellsPerSide);
  const auto forCells = [&](size_t k, auto&& f) {
    reach(k, lo, hi);
    const int c0 = grid_.Column(lo.x);
    const int c1 = grid_.Column(hi.x);
    const int r0 = grid_.Row(lo.y);
    const int r1 = grid_.Row(hi.y);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        f(grid_.Index(r, c));
      }
    }
  };
  const size_t cells = grid_.Cells();
  cellStart_.assign(cells + 1, 0);
  for (size_t k = 0; k < strips; ++k) {
    forCells(k, [&](size_t c) { ++cellStart_[c + 1]; });
  }
  for (size_t c = 0; c < cells; ++c) {
    cellStart_[c + 1] += cellStart_[c];
  }
  cellStrips_.resize(cellStart_[cells]);
  fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t k = 0; k < strips; ++k) {
    forCells(k, [&](size_t c) { cellStrips_[fill_[c]++] = static_cast<uint32_t>(k); });
  }
  // Nearer the source than the distance, less the deepest chord's sag and a hair for rounding,
  // a point of the outline is inside the source (growing) or outside it (shrinking), or else
  // inside some piece: never on the boundary.
  const double scale = std::max({d, box_[1].x - box_[0].x, box_[1].y - box_[0].y});
  hair_ = 1e-9 * scale;
  const double near = d - outline.sag - hair_;
  near2_ = near > 0 ? near * near : 0;
}

template <typename Visit>
bool CellUnion::AnyNear(const XY& p, Visit&& visit) const {
  const size_t cell = grid_.Index(grid_.Row(p.y), grid_.Column(p.x));
  for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
    if (visit(cellStrips_[i])) {
      return true;
    }
  }
  return false;
}

// The whole stretch a->b lies within one piece other than its own, or nearer one source segment
// than the boundary can be: every strip that holds it reaches its middle.
bool CellUnion::Covered(const XY& a, const XY& b, const RawTag& own) const {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const int32_t strips = static_cast<int32_t>(outline.strips.size());
  return AnyNear(Middle(a, b), [&](uint32_t k) {
    const Strip& strip = outline.strips[k];
    if (SourceDistance2(strip, a) < near2_ && SourceDistance2(strip, b) < near2_) {
      return true;
    }
    const int32_t id = static_cast<int32_t>(k);
    if (!Owns(own, id) && InsideStrip(strip, d, hair_, a) && InsideStrip(strip, d, hair_, b)) {
      return true;
    }
    const Wedge& wedge = outline.wedges[k];
    return wedge.kind != Wedge::Kind::kNone && !Owns(own, strips + id) && InBox(wedge, a) &&
           InBox(wedge, b) && InsideWedge(wedge, outline.arcs, d, hair_, a) &&
           InsideWedge(wedge, outline.arcs, d, hair_, b);
  });
}

// `p` lies strictly inside a piece other than its own, or too near the source.
bool CellUnion::Buried(const XY& p, const RawTag& own) const {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const int32_t strips = static_cast<int32_t>(outline.strips.size());
  return AnyNear(p, [&](uint32_t k) {
    const Strip& strip = outline.strips[k];
    const int32_t id = static_cast<int32_t>(k);
    if (SourceDistance2(strip, p) < near2_ || (!Owns(own, id) && InsideStrip(strip, d, hair_, p))) {
      return true;
    }
    const Wedge& wedge = outline.wedges[k];
    return wedge.kind != Wedge::Kind::kNone && !Owns(own, strips + id) && InBox(wedge, p) &&
           InsideWedge(wedge, outline.arcs, d, hair_, p);
  });
}

// The source's winding number round each cell's centre, from the crossings of its edges with the
// level line through each row of centres, counted from the right.
void CellUnion::WindCells() {
  rowCrossings_.clear();
  for (const Strip& strip : outline_->strips) {
    const XY& a = strip.from;
    const XY& b = strip.to;
    if (a.y == b.y) {
      continue;
    }
    const double low = std::min(a.y, b.y);
    const double high = std::max(a.y, b.y);
    // Rows whose centre line lies in [low, high): each crossing counted once where edges meet.
    int row = std::max(0, static_cast<int>(std::ceil((low - grid_.minY) / grid_.cell - 0.5)));
    for (; row < grid_.ny; ++row) {
      const double y = grid_.minY + (row + 0.5) * grid_.cell;
      if (y < low) {
        continue;
      }
      if (!(y < high)) {
        break;
      }
      const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
      rowCrossings_.push_back(RowCrossing{static_cast<uint32_t>(row), x, a.y < b.y ? 1 : -1});
    }
  }
  BucketSort(
      rowCrossings_, static_cast<uint32_t>(grid_.ny), [](const RowCrossing& c) { return c.row; },
      [](const RowCrossing& p, const RowCrossing& q) { return p.x < q.x; }, counts_, rowScratch_);
  cellWinding_.assign(grid_.Cells(), 0);
  size_t end = 0;
  for (int row = 0; row < grid_.ny; ++row) {
    const size_t begin = end;
    while (end < rowCrossings_.size() && rowCrossings_[end].row == static_cast<uint32_t>(row)) {
      ++end;
    }
    // Upward crossings right of a point wind anticlockwise round it.
    int winding = 0;
    size_t k = end;
    for (int column = grid_.nx - 1; column >= 0; --column) {
      const double x = grid_.minX + (column + 0.5) * grid_.cell;
      while (k > begin && rowCrossings_[k - 1].x > x) {
        winding += rowCrossings_[--k].sign;
      }
      cellWinding_[grid_.Index(row, column)] = winding;
    }
  }
}

// The source's winding number round `p`: its cell centre's, stepped across each source edge
// between the centre and `p`.
int CellUnion::Winding(const XY& p) const {
  const int row = grid_.Row(p.y);
  const int column = grid_.Column(p.x);
  const size_t cell = grid_.Index(row, column);
  const XY q{grid_.minX + (column + 0.5) * grid_.cell, grid_.minY + (row + 0.5) * grid_.cell};
  const auto side = [](const XY& a, const XY& b, const XY& c) {
    return Cross(XY{b.x - a.x, b.y - a.y}, XY{c.x - a.x, c.y - a.y}) >= 0;
  };
  int winding = cellWinding_[cell];
  for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
    const Strip& strip = outline_->strips[cellStrips_[i]];
    const bool fromLeft = side(q, p, strip.from);
    if (fromLeft == side(q, p, strip.to)) {
      continue;
    }
    const bool qLeft = side(strip.from, strip.to, q);
    if (qLeft == side(strip.from, strip.to, p)) {
      continue;
    }
    // Into the edge's left, where an anticlockwise source is: one more turn.
    winding += qLeft ? -1 : 1;
  }
  return winding;
}

// The number of pieces `p` lies inside, farther than a hair from their boundaries.
int CellUnion::PiecesHolding(const XY& p) const {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const size_t cell = grid_.Index(grid_.Row(p.y), grid_.Column(p.x));
  int count = 0;
  for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
    const uint32_t k = cellStrips_[i];
    count += InsideStrip(outline.strips[k], d, hair_, p) ? 1 : 0;
    const Wedge& wedge = outline.wedges[k];
    count += wedge.kind != Wedge::Kind::kNone && InBox(wedge, p) &&
             InsideWedge(wedge, outline.arcs, d, hair_, p);
  }
  return count;
}

// The stretch from->to has the region on its one side and not on the other: the raw outline's
// own winding (the source's, and one for every piece, less one when the pieces cut) on either
// side of it, the region on the left when the source runs anticlockwise.
bool CellUnion::OnBoundary(const XY& from, const XY& to, int orientation) const {
  const XY m = Sample(from, to);
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const double step = 4 * hair_ / length;
  const XY left{m.x - (to.y - from.y) * step, m.y + (to.x - from.x) * step};
  const XY right{m.x + (to.y - from.y) * step, m.y - (to.x - from.x) * step};
  const int winding = orientation * Winding(m);
  const bool inLeft = winding + grows_ * PiecesHolding(left) >= 1;
  const bool inRight = winding + grows_ * PiecesHolding(right) >= 1;
  return orientation > 0 ? inLeft && !inRight : inRight && !inLeft;
}

// The outline's segments that are not buried whole, as edges between their own copy of the
// points, consecutive ones sharing their common point.
void CellUnion::Survivors() {
  const std::vector<XY>& raw = outline_->points;
  const uint32_t n = static_cast<uint32_t>(raw.size());
  points_.clear();
  edges_.clear();
  uint32_t first = kNone;  // where raw point 0 went, when the first segment survives
  uint32_t last = kNone;   // where the previous surviving segment ended
  const auto add = [&](const XY& p) {
    points_.push_back(p);
    return static_cast<uint32_t>(points_.size() - 1);
  };
  for (uint32_t j = 0; j < n; ++j) {
    const XY& a = raw[j];
    const XY& b = raw[j + 1 < n ? j + 1 : 0];
    if (Covered(a, b, outline_->tags[j])) {
      last = kNone;
      continue;
    }
    const uint32_t from = last != kNone ? last : add(a);
    if (j == 0) {
      first = from;
    }
    last = j + 1 == n && first != kNone ? first : add(b);
    edges_.push_back(SubEdge{from, last, j});
  }
}

// The pieces on the boundary, one of each where pieces coincide: the same way, the boundary
// once; opposite ways, the region on both sides and no boundary.
void CellUnion::Keep(int orientation) {
  kept_.clear();
  for (uint32_t s = 0; s < subEdges_.size(); ++s) {
    const SubEdge& e = subEdges_[s];
    const RawTag& own = outline_->tags[edges_[e.edge].edge];
    if (!Buried(Sample(points_[e.from], points_[e.to]), own) &&
        OnBoundary(points_[e.from], points_[e.to], orientation)) {
      kept_.push_back(s);
    }
  }
}

void CellUnion::Chain(int orientation, std::vector<std::vector<XY>>& pieces) {
  const size_t count = points_.size();
  outStart_.assign(count + 1, 0);
  for (const uint32_t s : kept_) {
    ++outStart_[subEdges_[s].from + 1];
  }
  for (size_t p = 0; p < count; ++p) {
    outStart_[p + 1] += outStart_[p];
  }
  out_.resize(kept_.size());
  fill_.assign(outStart_.begin(), outStart_.end() - 1);
  for (const uint32_t s : kept_) {
    out_[fill_[subEdges_[s].from]++] = s;
  }
  used_.assign(subEdges_.size(), 0);
  // Kept pieces that coincide: the same way, the boundary once; opposite ways, the region lies
  // on both sides and there is no boundary.
  for (const uint32_t s : kept_) {
    const SubEdge& e = subEdges_[s];
    for (uint32_t i = outStart_[e.from]; i < outStart_[e.from + 1]; ++i) {
      const uint32_t c = out_[i];
      used_[c] = used_[c] || (c > s && subEdges_[c].to == e.to);
    }
    for (uint32_t i = outStart_[e.to]; i < outStart_[e.to + 1]; ++i) {
      if (subEdges_[out_[i]].to == e.from) {
        used_[s] = 1;
      }
    }
  }
  // Where rings touch, each goes on along its own next piece: the first one clockwise from the
  // way back when the region lies on the left, anticlockwise when on the right.
  const auto turnFrom = [&](uint32_t in, uint32_t candidate) {
    const XY& at = points_[subEdges_[in].to];
    const XY& back = points_[subEdges_[in].from];
    const XY& ahead = points_[subEdges_[candidate].to];
    const XY b{back.x - at.x, back.y - at.y};
    const XY a{ahead.x - at.x, ahead.y - at.y};
    double angle = std::atan2(orientation * Cross(a, b), a.x * b.x + a.y * b.y);
    return angle <= 0 ? angle + 2 * std::numbers::pi : angle;
  };
  for (const uint32_t start : kept_) {
    if (used_[start]) {
      continue;
    }
    std::vector<XY> ring;
    uint32_t s = start;
    while (true) {
      used_[s] = 1;
      ring.push_back(points_[subEdges_[s].from]);
      const uint32_t at = subEdges_[s].to;
      uint32_t next = kNone;
      double best = 0;
      for (uint32_t i = outStart_[at]; i < outStart_[at + 1]; ++i) {
        const uint32_t c = out_[i];
        if (c != start && used_[c]) {
          continue;
        }
        if (outStart_[at + 1] - outStart_[at] == 1) {
          next = c;
          break;
        }
        const double turn = turnFrom(s, c);
        if (next == kNone || turn < best) {
          next = c;
          best = turn;
        }
      }
      if (next == kNone || next == start) {
        break;
      }
      s = next;
    }
    Simplify(ring);
    if (HasRoom(ring)) {
      pieces.push_back(std::move(ring));
    }
  }
}

void CellUnion::Resolve(const RawOutline& outline, int orientation,
                        std::vector<std::vector<XY>>& pieces) {
  pieces.clear();
  outline_ = &outline;
  if (outline.points.size() < 3) {
    return;
  }
  Index();
  const Strip& first = outline.strips.front();
  // Pieces on the left of their segments cut an anticlockwise source, and the other way round.
  grows_ = orientation * (Cross(first.u, first.n) > 0 ? -1 : 1);
  Survivors();
  splitter_.Split(points_, edges_, subEdges_, isSplit_);
  WindCells();
  Keep(orientation);
  Chain(orientation, pieces);
  if (getenv("CUSTAT"))
    fprintf(stderr, "raw %zu surv %zu sub %zu kept %zu cells %zu reg %zu\n", outline.points.size(),
            edges_.size(), subEdges_.size(), kept_.size(), grid_.Cells(), cellStrips_.size());
}

}  // namespace equidistanza
