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
// Cells a little smaller than one per strip: a query looks at fewer strips.
constexpr double kCellsPerStrip = 4;
// The grid's cover search goes on while at least one search in this many finds a cover, judged
// after this many searches.
constexpr uint32_t kWorthwhile = 8;
constexpr uint32_t kTrialSearches = 256;
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

double Cross(const XY& a, const XY& b) {
  return a.x * b.y - a.y * b.x;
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

bool InBox(const Wedge& wedge, const XY& p, double margin) {
  return p.x >= wedge.lo.x - margin && p.x <= wedge.hi.x + margin && p.y >= wedge.lo.y - margin &&
         p.y <= wedge.hi.y + margin;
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

// The box every strip's reach lies in, and the hair and nearness that go with its size.
void CellUnion::Measure() {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const size_t strips = outline.strips.size();
  box_.assign(2, XY{});
  reach_.resize(strips);
  for (size_t k = 0; k < strips; ++k) {
    const Strip& s = outline.strips[k];
    const Wedge& w = outline.wedges[k];
    XY lo{std::min(s.from.x, s.to.x) - d, std::min(s.from.y, s.to.y) - d};
    XY hi{std::max(s.from.x, s.to.x) + d, std::max(s.from.y, s.to.y) + d};
    if (w.kind != Wedge::Kind::kNone) {
      lo = XY{std::min(lo.x, w.lo.x), std::min(lo.y, w.lo.y)};
      hi = XY{std::max(hi.x, w.hi.x), std::max(hi.y, w.hi.y)};
    }
    reach_[k] = Box{lo, hi};
    box_[0] = k == 0 ? lo : XY{std::min(box_[0].x, lo.x), std::min(box_[0].y, lo.y)};
    box_[1] = k == 0 ? hi : XY{std::max(box_[1].x, hi.x), std::max(box_[1].y, hi.y)};
  }
  const double scale = std::max({d, box_[1].x - box_[0].x, box_[1].y - box_[0].y});
  hair_ = 1e-9 * scale;
  // Query points a few hairs off a stretch still find the strips whose reach holds them.
  for (Box& box : reach_) {
    box.lo = XY{box.lo.x - 16 * hair_, box.lo.y - 16 * hair_};
    box.hi = XY{box.hi.x + 16 * hair_, box.hi.y + 16 * hair_};
  }
  // Nearer the source than the distance, less the deepest chord's sag and a hair for rounding,
  // a point of the outline is inside the source (growing) or outside it (shrinking), or else
  // inside some piece: never on the boundary.
  const double near = d - outline.sag - hair_;
  near2_ = near > 0 ? near * near : 0;
  const Strip& first = outline.strips.front();
  // Pieces on the left of their segments cut an anticlockwise source, and the other way round.
  grows_ = orientation_ * (Cross(first.u, first.n) > 0 ? -1 : 1);
}

// Each strip is entered in the cells its reach covers: its source segment widened by the
// distance, column by column, and the wedge at its start; widened by a few hairs more, so that
// points a few hairs from a query point find their strips in its cell.
void CellUnion::Index() {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const size_t strips = outline.strips.size();
  grid_.Fit(box_, static_cast<double>(strips) * kCellsPerStrip, d, kMaxCellsPerSide);
  const double pad = d + 16 * hair_;
  const auto forCells = [&](size_t k, auto&& f) {
    const Strip& s = outline.strips[k];
    const Wedge& w = outline.wedges[k];
    const bool wedge = w.kind != Wedge::Kind::kNone;
    const XY& left = s.from.x <= s.to.x ? s.from : s.to;
    const XY& right = s.from.x <= s.to.x ? s.to : s.from;
    const double dx = right.x - left.x;
    const int c0 = grid_.Column(left.x - pad);
    const int c1 = grid_.Column(right.x + pad);
    const int w0 = wedge ? grid_.Column(w.lo.x - pad + d) : 1;
    const int w1 = wedge ? grid_.Column(w.hi.x + pad - d) : 0;
    const int first = wedge ? std::min(c0, w0) : c0;
    const int last = wedge ? std::max(c1, w1) : c1;
    for (int c = first; c <= last; ++c) {
      int r0 = 1;
      int r1 = 0;
      if (c >= c0 && c <= c1) {
        // The segment's stretch within the distance of this column.
        const double x0 = grid_.minX + c * grid_.cell - pad;
        const double x1 = grid_.minX + (c + 1) * grid_.cell + pad;
        double y0 = left.y;
        double y1 = right.y;
        if (dx > 0) {
          y0 = left.y + (right.y - left.y) * std::clamp((x0 - left.x) / dx, 0.0, 1.0);
          y1 = left.y + (right.y - left.y) * std::clamp((x1 - left.x) / dx, 0.0, 1.0);
        }
        r0 = grid_.Row(std::min(y0, y1) - pad);
        r1 = grid_.Row(std::max(y0, y1) + pad);
      }
      if (c >= w0 && c <= w1) {
        const int q0 = grid_.Row(w.lo.y - pad + d);
        const int q1 = grid_.Row(w.hi.y + pad - d);
        if (r0 > r1) {
          r0 = q0;
          r1 = q1;
        } else if (q0 <= r1 + 1 && q1 >= r0 - 1) {
          r0 = std::min(r0, q0);
          r1 = std::max(r1, q1);
        } else {
          for (int r = q0; r <= q1; ++r) {
            f(grid_.Index(r, c));
          }
        }
      }
      for (int r = r0; r <= r1; ++r) {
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
}

bool CellUnion::CoversBoth(uint32_t k, const XY& a, const XY& b, const RawTag& own) const {
  // Whatever covers the stretch holds both its ends within the strip's reach.
  const Box& reach = reach_[k];
  if (std::min(a.x, b.x) < reach.lo.x || std::max(a.x, b.x) > reach.hi.x ||
      std::min(a.y, b.y) < reach.lo.y || std::max(a.y, b.y) > reach.hi.y) {
    return false;
  }
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const Strip& strip = outline.strips[k];
  // Along and across the strip, for both ends.
  const XY wa{a.x - strip.from.x, a.y - strip.from.y};
  const XY wb{b.x - strip.from.x, b.y - strip.from.y};
  const double sa = wa.x * strip.u.x + wa.y * strip.u.y;
  const double sb = wb.x * strip.u.x + wb.y * strip.u.y;
  const double ra = wa.x * strip.n.x + wa.y * strip.n.y;
  const double rb = wb.x * strip.n.x + wb.y * strip.n.y;
  const auto near = [&](const XY& w, double s, double r) {
    if (s <= 0) {
      return w.x * w.x + w.y * w.y < near2_;
    }
    if (s >= strip.length) {
      const double x = w.x - strip.u.x * strip.length;
      const double y = w.y - strip.u.y * strip.length;
      return x * x + y * y < near2_;
    }
    return r * r < near2_;
  };
  if (near(wa, sa, ra) && near(wb, sb, rb)) {
    return true;
  }
  const int32_t id = static_cast<int32_t>(k);
  const auto inside = [&](double s, double r) {
    return s > hair_ && s < strip.length - hair_ && r > hair_ && r < d - hair_;
  };
  if (!Owns(own, id) && inside(sa, ra) && inside(sb, rb)) {
    return true;
  }
  const Wedge& wedge = outline.wedges[k];
  const int32_t wedgeId = static_cast<int32_t>(outline.strips.size()) + id;
  return wedge.kind != Wedge::Kind::kNone && !Owns(own, wedgeId) && InBox(wedge, a, 0) &&
         InBox(wedge, b, 0) && InsideWedge(wedge, outline.arcs, d, hair_, a) &&
         InsideWedge(wedge, outline.arcs, d, hair_, b);
}

// Whether some strip or wedge covers the whole stretch a->b: every strip that does reaches the
// cell of its sample point.
bool CellUnion::Covered(const XY& a, const XY& b, const RawTag& own) const {
  const XY m = Sample(a, b);
  const size_t cell = grid_.Index(grid_.Row(m.y), grid_.Column(m.x));
  for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
    if (CoversBoth(cellStrips_[i], a, b, own)) {
      return true;
    }
  }
  return false;
}

// Whether the stretch from->to, judged at its sample point, is on the boundary: not inside a
// piece other than its own nor near the source, and with the raw outline winding round the
// region on its one side and not on the other: the source's winding there, and one more for
// every piece (one less when the pieces cut), the region on the left when the source runs
// anticlockwise.
bool CellUnion::OnBoundary(const XY& from, const XY& to, const RawTag& own) const {
  const XY m = Sample(from, to);
  const int row = grid_.Row(m.y);
  const int column = grid_.Column(m.x);
  const size_t cell = grid_.Index(row, column);
  const XY centre{grid_.minX + (column + 0.5) * grid_.cell, grid_.minY + (row + 0.5) * grid_.cell};
  return OnBoundary(from, to, own, cellStrips_.data() + cellStart_[cell],
                    cellStrips_.data() + cellStart_[cell + 1], centre, cellWinding_[cell]);
}

// The same against the strips `first` to `last`, the source winding `winding` times round
// `base`.
bool CellUnion::OnBoundary(const XY& from, const XY& to, const RawTag& own, const uint32_t* first,
                           const uint32_t* last, const XY& base, int winding) const {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const int32_t strips = static_cast<int32_t>(outline.strips.size());
  const XY m = Sample(from, to);
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const double step = 4 * hair_ / length;
  const XY shift{-(to.y - from.y) * step, (to.x - from.x) * step};  // to the left
  const XY left{m.x + shift.x, m.y + shift.y};
  const XY right{m.x - shift.x, m.y - shift.y};
  const auto side = [](const XY& a, const XY& b, const XY& c) {
    return Cross(XY{b.x - a.x, b.y - a.y}, XY{c.x - a.x, c.y - a.y}) >= 0;
  };
  int inLeft = 0;
  int inRight = 0;
  const XY lo{std::min(base.x, m.x), std::min(base.y, m.y)};
  const XY hi{std::max(base.x, m.x), std::max(base.y, m.y)};
  for (const uint32_t* it = first; it != last; ++it) {
    const uint32_t k = *it;
    const Strip& strip = outline.strips[k];
    const Box& reach = reach_[k];
    const bool near =
        m.x >= reach.lo.x && m.x <= reach.hi.x && m.y >= reach.lo.y && m.y <= reach.hi.y;
    if (!near &&
        (std::max(strip.from.x, strip.to.x) < lo.x || std::min(strip.from.x, strip.to.x) > hi.x ||
         std::max(strip.from.y, strip.to.y) < lo.y || std::min(strip.from.y, strip.to.y) > hi.y)) {
      continue;  // too far to hold the sample, and not between it and the base point
    }
    const int32_t id = static_cast<int32_t>(k);
    const XY w{m.x - strip.from.x, m.y - strip.from.y};
    const double s = w.x * strip.u.x + w.y * strip.u.y;
    const double r = w.x * strip.n.x + w.y * strip.n.y;
    const auto inside = [&](double ps, double pr) {
      return ps > hair_ && ps < strip.length - hair_ && pr > hair_ && pr < d - hair_;
    };
    if (SourceDistance2(strip, m) < near2_ || (inside(s, r) && !Owns(own, id))) {
      return false;
    }
    const double ds = shift.x * strip.u.x + shift.y * strip.u.y;
    const double dr = shift.x * strip.n.x + shift.y * strip.n.y;
    inLeft += inside(s + ds, r + dr);
    inRight += inside(s - ds, r - dr);
    const Wedge& wedge = outline.wedges[k];
    if (wedge.kind != Wedge::Kind::kNone && InBox(wedge, m, 8 * hair_)) {
      if (!Owns(own, strips + id) && InsideWedge(wedge, outline.arcs, d, hair_, m)) {
        return false;
      }
      inLeft += InsideWedge(wedge, outline.arcs, d, hair_, left);
      inRight += InsideWedge(wedge, outline.arcs, d, hair_, right);
    }
    // The source's edges between the base point and the sample.
    const bool fromLeft = side(base, m, strip.from);
    if (fromLeft != side(base, m, strip.to)) {
      const bool baseLeft = side(strip.from, strip.to, base);
      if (baseLeft != side(strip.from, strip.to, m)) {
        // Into the edge's left, where an anticlockwise source is: one more turn.
        winding += baseLeft ? -1 : 1;
      }
    }
  }
  const int turns = orientation_ * winding;
  const bool regionLeft = turns + grows_ * inLeft >= 1;
  const bool regionRight = turns + grows_ * inRight >= 1;
  return orientation_ > 0 ? regionLeft && !regionRight : regionRight && !regionLeft;
}

// Whether a neighbour along the source covers the stretch: the usual cover of the moved
// segments' ends past an inner corner, found without the grid.
bool CellUnion::NeighbourCovers(const XY& a, const XY& b, const RawTag& own) const {
  const int32_t strips = static_cast<int32_t>(outline_->strips.size());
  if (own.own[0] < 0 || own.own[0] >= strips) {
    return false;
  }
  for (const int32_t step : {1, -1, 2, -2}) {
    const int32_t k = (own.own[0] + step + strips) % strips;
    if (CoversBoth(static_cast<uint32_t>(k), a, b, own)) {
      return true;
    }
  }
  return false;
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
  // The grid's search pays only where far strips bury stretches: after a run of searches that
  // find next to nothing, the rest of the outline goes to the crossing search as it is.
  uint32_t searches = 0;
  uint32_t found = 0;
  for (uint32_t j = 0; j < n; ++j) {
    const XY& a = raw[j];
    const XY& b = raw[j + 1 < n ? j + 1 : 0];
    const RawTag& own = outline_->tags[j];
    bool covered = NeighbourCovers(a, b, own);
    if (!covered && (searches < kTrialSearches || found * kWorthwhile >= searches)) {
      ++searches;
      covered = Covered(a, b, own);
      found += covered ? 1 : 0;
    }
    if (covered) {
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

// The outline's boundary status changes only where it crosses itself: each run of pieces between
// crossings is judged once, by its longest piece, unless a boundary already traced decides it.
void CellUnion::Keep() {
  kept_.clear();
  const uint32_t count = static_cast<uint32_t>(subEdges_.size());
  runStart_.clear();
  runOf_.resize(count);
  for (uint32_t s = 0; s < count; ++s) {
    if (s == 0 || subEdges_[s].from != subEdges_[s - 1].to || isSplit_[subEdges_[s].from]) {
      runStart_.push_back(s);
    }
    runOf_[s] = static_cast<uint32_t>(runStart_.size() - 1);
  }
  const uint32_t runs = static_cast<uint32_t>(runStart_.size());
  runStart_.push_back(count);
  Incidence();
  status_.assign(runs, Status::kUnknown);
  for (uint32_t r = 0; r < runs; ++r) {
    if (status_[r] != Status::kUnknown) {
      continue;
    }
    uint32_t longest = runStart_[r];
    double most = -1;
    for (uint32_t s = runStart_[r]; s < runStart_[r + 1]; ++s) {
      const XY& a = points_[subEdges_[s].from];
      const XY& b = points_[subEdges_[s].to];
      const double length2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
      if (length2 > most) {
        most = length2;
        longest = s;
      }
    }
    const SubEdge& e = subEdges_[longest];
    const bool boundary =
        OnBoundary(points_[e.from], points_[e.to], outline_->tags[edges_[e.edge].edge]);
    status_[r] = boundary ? Status::kBoundary : Status::kOff;
    if (boundary) {
      Trace(r);
    }
  }
  for (uint32_t s = 0; s < count; ++s) {
    if (status_[runOf_[s]] == Status::kBoundary) {
      kept_.push_back(s);
    }
  }
}

// Every piece's ends, as lists of the pieces leaving and reaching each point.
void CellUnion::Incidence() {
  const size_t count = points_.size();
  leaveStart_.assign(count + 1, 0);
  reachStart_.assign(count + 1, 0);
  for (const SubEdge& e : subEdges_) {
    ++leaveStart_[e.from + 1];
    ++reachStart_[e.to + 1];
  }
  for (size_t p = 0; p < count; ++p) {
    leaveStart_[p + 1] += leaveStart_[p];
    reachStart_[p + 1] += reachStart_[p];
  }
  leaving_.resize(subEdges_.size());
  reaching_.resize(subEdges_.size());
  fill_.assign(leaveStart_.begin(), leaveStart_.end() - 1);
  for (uint32_t s = 0; s < subEdges_.size(); ++s) {
    leaving_[fill_[subEdges_[s].from]++] = s;
  }
  fill_.assign(reachStart_.begin(), reachStart_.end() - 1);
  for (uint32_t s = 0; s < subEdges_.size(); ++s) {
    reaching_[fill_[subEdges_[s].to]++] = s;
  }
}

// Follows the boundary from run r while it meets plain crossings of two edges: there the winding
// on the four sides leaves the boundary on the crossing edge's onward piece, and off the
// straight-on piece and the crossing edge's piece that came in.
void CellUnion::Trace(uint32_t r) {
  const uint32_t count = static_cast<uint32_t>(subEdges_.size());
  while (true) {
    const uint32_t s = runStart_[r + 1] - 1;
    const uint32_t at = subEdges_[s].to;
    if (!isSplit_[at] || leaveStart_[at + 1] - leaveStart_[at] != 2 ||
        reachStart_[at + 1] - reachStart_[at] != 2) {
      return;
    }
    const uint32_t on = s + 1;
    if (on >= count || subEdges_[on].from != at || subEdges_[on].edge != subEdges_[s].edge) {
      return;
    }
    const uint32_t out =
        leaving_[leaveStart_[at]] == on ? leaving_[leaveStart_[at] + 1] : leaving_[leaveStart_[at]];
    const uint32_t in = reaching_[reachStart_[at]] == s ? reaching_[reachStart_[at] + 1]
                                                        : reaching_[reachStart_[at]];
    if (out != in + 1 || subEdges_[out].edge != subEdges_[in].edge) {
      return;
    }
    for (const uint32_t off : {runOf_[on], runOf_[in]}) {
      if (status_[off] == Status::kBoundary) {
        return;
      }
      status_[off] = Status::kOff;
    }
    const uint32_t next = runOf_[out];
    if (status_[next] != Status::kUnknown) {
      return;
    }
    status_[next] = Status::kBoundary;
    r = next;
  }
}

void CellUnion::Chain(std::vector<std::vector<XY>>& pieces) {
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
    double angle = std::atan2(orientation_ * Cross(a, b), a.x * b.x + a.y * b.y);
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

// An outline that turns steadily one way round its middle, once, does not cross itself: the
// common offset without loops. The boundary then is all of it or none of it.
bool CellUnion::StarShaped() const {
  const std::vector<XY>& p = outline_->points;
  XY lo = p.front();
  XY hi = p.front();
  for (const XY& q : p) {
    lo = XY{std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = XY{std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  const XY c{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  int turns = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const XY a{p[i].x - c.x, p[i].y - c.y};
    const XY& next = p[i + 1 < p.size() ? i + 1 : 0];
    const XY b{next.x - c.x, next.y - c.y};
    if (!(orientation_ * Cross(a, b) > 0)) {
      return false;
    }
    // Each pass across the level line through the middle, on its far side, is one turn.
    turns += orientation_ > 0 ? (a.y < 0 && b.y >= 0) : (b.y < 0 && a.y >= 0);
  }
  return turns == 1;
}

// A star-shaped outline judged by its longest segment against every strip, the source's
// winding counted from a point to the right of everything.
void CellUnion::ResolveStarShaped(std::vector<std::vector<XY>>& pieces) {
  const std::vector<XY>& p = outline_->points;
  size_t longest = 0;
  double most = -1;
  for (size_t i = 0; i < p.size(); ++i) {
    const XY& b = p[i + 1 < p.size() ? i + 1 : 0];
    const double length2 = (b.x - p[i].x) * (b.x - p[i].x) + (b.y - p[i].y) * (b.y - p[i].y);
    if (length2 > most) {
      most = length2;
      longest = i;
    }
  }
  all_.resize(outline_->strips.size());
  for (uint32_t k = 0; k < all_.size(); ++k) {
    all_[k] = k;
  }
  const XY& from = p[longest];
  const XY& to = p[longest + 1 < p.size() ? longest + 1 : 0];
  const XY m = Sample(from, to);
  const XY far{box_[1].x + (box_[1].x - box_[0].x) + 1, m.y};
  if (OnBoundary(from, to, outline_->tags[longest], all_.data(), all_.data() + all_.size(), far,
                 0)) {
    std::vector<XY> ring = p;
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
  orientation_ = orientation;
  if (outline.points.size() < 3 || outline.strips.empty()) {
    return;
  }
  Measure();
  if (StarShaped()) {
    ResolveStarShaped(pieces);
    return;
  }
  Index();
  WindCells();
  Survivors();
  splitter_.Split(points_, edges_, subEdges_, isSplit_);
  Keep();
  Chain(pieces);
}

}  // namespace equidistanza
