// The boundary of the grown or shrunk source from its raw outline and the pieces it bounds.
#include "ostrana/offset/cell_union.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ostrana/offset/bucket_sort.h"
#include "ostrana/offset/ring_cleanup.h"

namespace equidistanza {
namespace {

// The grid's cover search goes on while at least one search in this many finds a cover, judged
// after this many searches.
constexpr uint32_t kWorthwhile = 8;
constexpr uint32_t kTrialSearches = 256;
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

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

// How far the line from `p`, which lies nearer than `near` to the strip's source segment, runs
// along `dir` before it leaves that nearness, in lengths of `dir`. The nearness is convex, so the
// line leaves it once: across the side it heads for, or round an end.
double LeaveNearness(const Strip& strip, const XY& p, const XY& dir, double near) {
  const XY w{p.x - strip.from.x, p.y - strip.from.y};
  const double s = w.x * strip.u.x + w.y * strip.u.y;
  const double r = w.x * strip.n.x + w.y * strip.n.y;
  const double ds = dir.x * strip.u.x + dir.y * strip.u.y;
  const double dr = dir.x * strip.n.x + dir.y * strip.n.y;
  // Where it would cross that side, along the segment.
  double along = ds > 0 ? std::numeric_limits<double>::infinity() : -1;
  if (dr != 0) {
    const double t = ((dr > 0 ? near : -near) - r) / dr;
    along = s + ds * t;
    if (along >= 0 && along <= strip.length) {
      return t;
    }
  }
  // Beyond the segment: round the end on that side.
  const XY& end = along > strip.length ? strip.to : strip.from;
  const XY v{p.x - end.x, p.y - end.y};
  const double length2 = dir.x * dir.x + dir.y * dir.y;
  const double half = v.x * dir.x + v.y * dir.y;
  const double gap = half * half - length2 * (v.x * v.x + v.y * v.y - near * near);
  return gap > 0 ? (-half + std::sqrt(gap)) / length2 : 0;
}

}  // namespace

// The nearness and the sense of the pieces that go with the outline.
void CellUnion::Measure() {
  const RawOutline& outline = *outline_;
  grid_.Measure(outline);
  // Nearer the source than the distance, less the deepest chord's sag and a hair for rounding,
  // a point of the outline is inside the source (growing) or outside it (shrinking), or else
  // inside some piece: never on the boundary.
  const double near = outline.distance - outline.sag - grid_.Hair();
  near2_ = near > 0 ? near * near : 0;
  const Strip& first = outline.strips.front();
  // Pieces on the left of their segments cut an anticlockwise source, and the other way round.
  grows_ = orientation_ * (Cross(first.u, first.n) > 0 ? -1 : 1);
}

uint8_t CellUnion::Holds(uint32_t k, const XY& a, const XY& b, const RawTag& own) const {
  // Whatever holds an end lies within the strip's reach of it.
  const StripGrid::Box& reach = grid_.Reach(k);
  const auto reaches = [&](const XY& p) {
    return p.x >= reach.lo.x && p.x <= reach.hi.x && p.y >= reach.lo.y && p.y <= reach.hi.y;
  };
  const bool reachA = reaches(a);
  const bool reachB = reaches(b);
  if (reachA && reachB) {
    return HoldsBoth(k, a, b, own);
  }
  // Whether the one end in reach is near the source is left for the rare stretch that no one
  // piece covers.
  return static_cast<uint8_t>((reachA ? kMayHoldA : 0) | (reachB ? kMayHoldB : 0));
}

bool CellUnion::CoversBoth(uint32_t k, const XY& a, const XY& b, const RawTag& own) const {
  // Whatever covers the stretch holds both its ends within the strip's reach.
  const StripGrid::Box& reach = grid_.Reach(k);
  if (std::min(a.x, b.x) < reach.lo.x || std::max(a.x, b.x) > reach.hi.x ||
      std::min(a.y, b.y) < reach.lo.y || std::max(a.y, b.y) > reach.hi.y) {
    return false;
  }
  return HoldsBoth(k, a, b, own) == kCovers;
}

// Holds for a stretch within the strip's reach.
uint8_t CellUnion::HoldsBoth(uint32_t k, const XY& a, const XY& b, const RawTag& own) const {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const double hair = grid_.Hair();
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
  const bool nearA = near(wa, sa, ra);
  const bool nearB = near(wb, sb, rb);
  if (nearA && nearB) {
    return kCovers;
  }
  const int32_t id = static_cast<int32_t>(k);
  const auto inside = [&](double s, double r) {
    return s > hair && s < strip.length - hair && r > hair && r < d - hair;
  };
  if (!Owns(own, id) && inside(sa, ra) && inside(sb, rb)) {
    return kCovers;
  }
  const Wedge& wedge = outline.wedges[k];
  const int32_t wedgeId = static_cast<int32_t>(outline.strips.size()) + id;
  if (wedge.kind != Wedge::Kind::kNone && !Owns(own, wedgeId) && InBox(wedge, a, 0) &&
      InBox(wedge, b, 0) && InsideWedge(wedge, outline.arcs, d, hair, a) &&
      InsideWedge(wedge, outline.arcs, d, hair, b)) {
    return kCovers;
  }
  return static_cast<uint8_t>((nearA ? kMayHoldA : 0) | (nearB ? kMayHoldB : 0));
}

// Whether the stretch a->b runs nearer the source than the distance all along, from the
// nearness of one source segment holding a into that of another holding b.
bool CellUnion::NearAllAlong(const XY& a, const XY& b) const {
  const XY ab{b.x - a.x, b.y - a.y};
  const XY ba{a.x - b.x, a.y - b.y};
  const double near = std::sqrt(near2_);
  double fromB = 1;  // as a fraction of the stretch: where the nearness round b starts
  for (const uint32_t k : heldB_) {
    const Strip& strip = outline_->strips[k];
    if (SourceDistance2(strip, b) < near2_) {
      fromB = std::min(fromB, 1 - LeaveNearness(strip, b, ba, near));
    }
  }
  for (const uint32_t k : heldA_) {
    const Strip& strip = outline_->strips[k];
    if (SourceDistance2(strip, a) < near2_ && LeaveNearness(strip, a, ab, near) > fromB) {
      return true;
    }
  }
  return false;
}

// Whether some strip or wedge covers the whole stretch a->b (every one that does reaches the cell
// of its sample point), or the nearness of two strips in that cell holds it all along. Stretches
// in a row are often buried by one strip: the last one that buried is tried first.
bool CellUnion::Covered(const XY& a, const XY& b, const RawTag& own) {
  if (lastCover_ < outline_->strips.size() && CoversBoth(lastCover_, a, b, own)) {
    return true;
  }
  const XY m = Sample(a, b);
  const StripGrid::Cell cell = grid_.At(m);
  heldA_.clear();
  heldB_.clear();
  for (const uint32_t* it = cell.first; it != cell.last; ++it) {
    const uint8_t held = Holds(*it, a, b, own);
    if (held == kCovers) {
      lastCover_ = *it;
      return true;
    }
    if ((held & kMayHoldA) != 0) {
      heldA_.push_back(*it);
    }
    if ((held & kMayHoldB) != 0) {
      heldB_.push_back(*it);
    }
  }
  return !heldA_.empty() && !heldB_.empty() && NearAllAlong(a, b);
}

// Whether strip k or its wedge holds `p` off the boundary: nearer the source than the distance
// allows, or inside a piece the stretch through `p` does not run along.
bool CellUnion::Buries(uint32_t k, const XY& p, const RawTag& own) const {
  const RawOutline& outline = *outline_;
  const Strip& strip = outline.strips[k];
  if (SourceDistance2(strip, p) < near2_) {
    return true;
  }
  const double d = outline.distance;
  const double hair = grid_.Hair();
  const int32_t id = static_cast<int32_t>(k);
  const XY w{p.x - strip.from.x, p.y - strip.from.y};
  const double s = w.x * strip.u.x + w.y * strip.u.y;
  const double r = w.x * strip.n.x + w.y * strip.n.y;
  if (s > hair && s < strip.length - hair && r > hair && r < d - hair && !Owns(own, id)) {
    return true;
  }
  const Wedge& wedge = outline.wedges[k];
  const int32_t wedgeId = static_cast<int32_t>(outline.strips.size()) + id;
  return wedge.kind != Wedge::Kind::kNone && !Owns(own, wedgeId) && InBox(wedge, p, 0) &&
         InsideWedge(wedge, outline.arcs, d, hair, p);
}

// The first of the strips `first` to `last` that holds `p` off the boundary, or `last`.
const uint32_t* CellUnion::Burier(const uint32_t* first, const uint32_t* last, const XY& p,
                                  const RawTag& own) const {
  for (const uint32_t* it = first; it != last; ++it) {
    const StripGrid::Box& reach = grid_.Reach(*it);
    if (p.x >= reach.lo.x && p.x <= reach.hi.x && p.y >= reach.lo.y && p.y <= reach.hi.y &&
        Buries(*it, p, own)) {
      return it;
    }
  }
  return last;
}

// Whether the stretch from->to, judged at its sample point, is on the boundary: not inside a
// piece other than its own nor near the source, and with the raw outline winding round the
// region on its one side and not on the other: the source's winding there, and one more for
// every piece (one less when the pieces cut), the region on the left when the source runs
// anticlockwise.
bool CellUnion::OnBoundary(const XY& from, const XY& to, const RawTag& own) {
  const XY m = Sample(from, to);
  // Runs in a row are often buried by one strip: the last one that buried is tried first.
  if (lastBurier_ < outline_->strips.size() && Buries(lastBurier_, m, own)) {
    return false;
  }
  const StripGrid::Cell cell = grid_.At(m);
  const uint32_t* burier = Burier(cell.first, cell.last, m, own);
  if (burier != cell.last) {
    lastBurier_ = *burier;
    return false;
  }
  return WindsOneSide(from, to, cell.first, cell.last, cell.centre, cell.winding);
}

// Whether the raw outline winds round the region on one side of the stretch from->to only, at its
// sample point, which no strip buries: counted over the strips `first` to `last`, the source
// winding `winding` times round `base`.
bool CellUnion::WindsOneSide(const XY& from, const XY& to, const uint32_t* first,
                             const uint32_t* last, const XY& base, int winding) const {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const XY m = Sample(from, to);
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const double hair = grid_.Hair();
  const double step = 4 * hair / length;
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
    const StripGrid::Box& reach = grid_.Reach(k);
    const bool near =
        m.x >= reach.lo.x && m.x <= reach.hi.x && m.y >= reach.lo.y && m.y <= reach.hi.y;
    if (!near &&
        (std::max(strip.from.x, strip.to.x) < lo.x || std::min(strip.from.x, strip.to.x) > hi.x ||
         std::max(strip.from.y, strip.to.y) < lo.y || std::min(strip.from.y, strip.to.y) > hi.y)) {
      continue;  // too far to hold the sample, and not between it and the base point
    }
    const XY w{m.x - strip.from.x, m.y - strip.from.y};
    const double s = w.x * strip.u.x + w.y * strip.u.y;
    const double r = w.x * strip.n.x + w.y * strip.n.y;
    const auto inside = [&](double ps, double pr) {
      return ps > hair && ps < strip.length - hair && pr > hair && pr < d - hair;
    };
    const double ds = shift.x * strip.u.x + shift.y * strip.u.y;
    const double dr = shift.x * strip.n.x + shift.y * strip.n.y;
    inLeft += inside(s + ds, r + dr);
    inRight += inside(s - ds, r - dr);
    const Wedge& wedge = outline.wedges[k];
    if (wedge.kind != Wedge::Kind::kNone && InBox(wedge, m, 8 * hair)) {
      inLeft += InsideWedge(wedge, outline.arcs, d, hair, left);
      inRight += InsideWedge(wedge, outline.arcs, d, hair, right);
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

// Whether a neighbour along the source passes `test`: the usual cover of the moved segments'
// ends past an inner corner, found without the grid.
template <typename Test>
bool CellUnion::ByNeighbour(const RawTag& own, Test&& test) const {
  const int32_t strips = static_cast<int32_t>(outline_->strips.size());
  if (own.own[0] < 0 || own.own[0] >= strips) {
    return false;
  }
  // A moved segment between two outer corners runs outside its neighbours' strips and keeps the
  // distance from their segments at its ends.
  const auto outer = [&](int32_t id) {
    return id >= strips &&
           outline_->wedges[static_cast<size_t>(id - strips)].kind != Wedge::Kind::kNone;
  };
  if (outer(own.own[1]) && outer(own.own[2])) {
    return false;
  }
  for (const int32_t step : {1, -1, 2, -2}) {
    if (test(static_cast<uint32_t>((own.own[0] + step + strips) % strips))) {
      return true;
    }
  }
  return false;
}

// Whether a neighbour along the source covers the stretch a->b.
bool CellUnion::NeighbourCovers(const XY& a, const XY& b, const RawTag& own) const {
  return ByNeighbour(own, [&](uint32_t k) { return CoversBoth(k, a, b, own); });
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
    const RawTag& own = outline_->tags[edges_[e.edge].edge];
    // A neighbour along the source often buries the run at once; else the grid tells.
    const XY sample = Sample(points_[e.from], points_[e.to]);
    const bool boundary = !ByNeighbour(own, [&](uint32_t k) { return Buries(k, sample, own); }) &&
                          OnBoundary(points_[e.from], points_[e.to], own);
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
  const auto ends = [&](bool leave) {
    return [&, leave](auto&& emit) {
      for (uint32_t s = 0; s < subEdges_.size(); ++s) {
        emit(leave ? subEdges_[s].from : subEdges_[s].to, s);
      }
    };
  };
  GroupByKey(points_.size(), ends(true), leaveStart_, leaving_, fill_);
  GroupByKey(points_.size(), ends(false), reachStart_, reaching_, fill_);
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
  GroupByKey(
      points_.size(),
      [&](auto&& emit) {
        for (const uint32_t s : kept_) {
          emit(subEdges_[s].from, s);
        }
      },
      outStart_, out_, fill_);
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
    SimplifyRing(ring);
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
  const StripGrid::Box& bounds = grid_.Bounds();
  const XY far{bounds.hi.x + (bounds.hi.x - bounds.lo.x) + 1, m.y};
  const uint32_t* begin = all_.data();
  const uint32_t* end = begin + all_.size();
  if (Burier(begin, end, m, outline_->tags[longest]) == end &&
      WindsOneSide(from, to, begin, end, far, 0)) {
    std::vector<XY> ring = p;
    SimplifyRing(ring);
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
  grid_.Build(outline);
  lastCover_ = lastBurier_ = kNone;
  Survivors();
  splitter_.Split(points_, edges_, subEdges_, isSplit_);
  Keep();
  Chain(pieces);
}

}  // namespace equidistanza
