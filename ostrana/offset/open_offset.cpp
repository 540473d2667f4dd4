// Open-path clipping: the source's segments in a grid whose cells are at least the distance
// across, so that the nearness of a stretch is looked up in the few cells it passes through.
#include "ostrana/offset/open_offset.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ostrana/offset/bucket_sort.h"
#include "ostrana/offset/source_nearness.h"

namespace equidistanza {
namespace {

constexpr int kMaxCellsPerSide = 1024;
// Cells a good deal smaller than one per segment: an edge looks at fewer segments.
constexpr double kCellsPerStrip = 4;
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

XY At(const XY& a, const XY& dir, double t) {
  return XY{a.x + dir.x * t, a.y + dir.y * t};
}

}  // namespace

// The cells a box covers, as the grid's own Column and Row give them up to a rounding at the
// cells' borders, which the reaches' few hairs more cover; by a product, as every edge and strip
// asks.
inline OpenOffsetClip::CellRange OpenOffsetClip::CellsOf(const Box& box) const {
  return CellRange{GridFrame::CellAt((box.lo.x - grid_.minX) * perCell_, grid_.nx),
                   GridFrame::CellAt((box.hi.x - grid_.minX) * perCell_, grid_.nx),
                   GridFrame::CellAt((box.lo.y - grid_.minY) * perCell_, grid_.ny),
                   GridFrame::CellAt((box.hi.y - grid_.minY) * perCell_, grid_.ny)};
}

// Everything that may hold a point near strip k: its segment widened by `pad`, and the part of
// its corner's mitre that stands out beyond the distance (the rest lies near the vertex).
OpenOffsetClip::Box OpenOffsetClip::ReachOf(const Strip& strip, const Wedge& wedge, double pad) {
  Box reach{XY{std::min(strip.from.x, strip.to.x) - pad, std::min(strip.from.y, strip.to.y) - pad},
            XY{std::max(strip.from.x, strip.to.x) + pad, std::max(strip.from.y, strip.to.y) + pad}};
  if (wedge.kind != Wedge::Kind::kMitre) {
    return reach;
  }
  XY lo = wedge.lo;
  XY hi = wedge.hi;
  if (!std::isfinite(wedge.cut)) {
    // Uncut, it ends at the mitre point.
    const double d2 = Dot(wedge.r1, wedge.r1);
    const double k = d2 / (d2 + Dot(wedge.r1, wedge.r2));
    const XY mitre{wedge.vertex.x + (wedge.r1.x + wedge.r2.x) * k,
                   wedge.vertex.y + (wedge.r1.y + wedge.r2.y) * k};
    lo = XY{std::min(wedge.vertex.x, mitre.x), std::min(wedge.vertex.y, mitre.y)};
    hi = XY{std::max(wedge.vertex.x, mitre.x), std::max(wedge.vertex.y, mitre.y)};
  }
  reach.lo = XY{std::min(reach.lo.x, lo.x), std::min(reach.lo.y, lo.y)};
  reach.hi = XY{std::max(reach.hi.x, hi.x), std::max(reach.hi.y, hi.y)};
  return reach;
}

// The source's segments in cells at least the distance across, each in every cell within the
// distance of it (and a few hairs more) and every cell its corner's mitre reaches, so that a
// point finds in its own cell every segment it may lie near.
void OpenOffsetClip::Index() {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  const size_t strips = outline.strips.size();
  // Every point of the outline lies within some strip's reach.
  reach_.resize(strips);
  XY lo{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  XY hi{-lo.x, -lo.y};
  for (size_t k = 0; k < strips; ++k) {
    const Box& reach = reach_[k] = ReachOf(outline.strips[k], outline.wedges[k], d);
    lo = XY{std::min(lo.x, reach.lo.x), std::min(lo.y, reach.lo.y)};
    hi = XY{std::max(hi.x, reach.hi.x), std::max(hi.y, reach.hi.y)};
  }
  const double scale = std::max({d, hi.x - lo.x, hi.y - lo.y});
  // Rounding's reach at the outline's size, and never a fair part of the distance.
  hair_ = std::min(1e-9 * scale, d / 64);
  deep_ = std::max(0.0, d - hair_);
  corners_.assign({lo, hi});
  grid_.Fit(corners_, static_cast<double>(strips) * kCellsPerStrip, d, kMaxCellsPerSide);
  perCell_ = 1 / grid_.cell;
  // A few hairs more, so that a point a rounding off a reach still finds it.
  cells_.resize(strips);
  for (size_t k = 0; k < strips; ++k) {
    Box& reach = reach_[k];
    reach = Box{XY{reach.lo.x - 16 * hair_, reach.lo.y - 16 * hair_},
                XY{reach.hi.x + 16 * hair_, reach.hi.y + 16 * hair_}};
    cells_[k] = CellsOf(reach);
  }
  GroupByKey(
      grid_.Cells(),
      [&](auto&& emit) {
        for (uint32_t k = 0; k < strips; ++k) {
          const CellRange& cells = cells_[k];
          for (int r = cells.r0; r <= cells.r1; ++r) {
            for (int c = cells.c0; c <= cells.c1; ++c) {
              emit(grid_.Index(r, c), k);
            }
          }
        }
      },
      cellStart_, cellStrips_, fill_);
  stamp_.assign(strips, kNone);
  burier_ = kNone;
}

// Adds to the edge's cuts where a + t dir, 0 <= t <= 1, comes into strip k's nearness or its
// corner's mitre; true when the cuts take the whole edge. The moved segments, chords and
// mitres lie on the border of their own segment's nearness or corner: only a stretch that comes
// in deeper than rounding is cut, where it crosses that border.
bool OpenOffsetClip::Cuts(uint32_t k, const XY& a, const XY& dir, const Box& box, uint32_t edge) {
  const RawOutline& outline = *outline_;
  const double d = outline.distance;
  double from;
  double to;
  // Whether the cuts so far cover the edge: those from its start on, and those up to its end,
  // meet.
  const auto cut = [&] {
    near_.push_back(Stretch{edge, from, to});
    if (from <= coveredTo_) {
      coveredTo_ = std::max(coveredTo_, to);
    }
    if (to >= coveredFrom_) {
      coveredFrom_ = std::min(coveredFrom_, from);
    }
    return coveredTo_ >= coveredFrom_;
  };
  const Box& reach = reach_[k];
  if (!(reach.hi.x >= box.lo.x && reach.lo.x <= box.hi.x && reach.hi.y >= box.lo.y &&
        reach.lo.y <= box.hi.y)) {
    return false;
  }
  if (Reaches(outline.strips[k], a, dir, deep_) &&
      Nearness(outline, k, hair_, a, dir, d, from, to) && cut()) {
    return true;
  }
  const Wedge& wedge = outline.wedges[k];
  return wedge.kind == Wedge::Kind::kMitre && InsideMitre(wedge, d, a, dir, hair_, from, to) &&
         InsideMitre(wedge, d, a, dir, 0, from, to) && cut();
}

// The stretches of raw edge `edge` that no source segment comes into, cut where they enter and
// leave the nearness of each segment that does.
void OpenOffsetClip::KeepAlong(uint32_t edge) {
  const RawOutline& outline = *outline_;
  const XY& a = outline.points[edge];
  const XY& b = outline.points[edge + 1];
  const XY dir = Sub(b, a);
  const double length2 = Dot(dir, dir);
  if (!(length2 > 0)) {
    return;
  }
  const Box box{XY{std::min(a.x, b.x), std::min(a.y, b.y)},
                XY{std::max(a.x, b.x), std::max(a.y, b.y)}};
  near_.clear();
  coveredTo_ = 0;
  coveredFrom_ = 1;
  bool buried = false;
  const auto cuts = [&](uint32_t k) {
    if (stamp_[k] == edge) {
      return false;
    }
    stamp_[k] = edge;
    if (Cuts(k, a, dir, box, edge)) {
      burier_ = k;
      buried = true;
    }
    return buried;
  };
  // An edge moved from a segment, or one of a corner's chords or cut, lies on the border of that
  // segment's nearness, and of its outer corners' and their other segments': nothing of them
  // cuts it.
  const uint32_t strips = static_cast<uint32_t>(outline.strips.size());
  const RawTag& tag = outline.tags[edge];
  const auto skip = [&](int64_t k) {
    if (k >= 0 && k < int64_t{strips}) {
      stamp_[static_cast<size_t>(k)] = edge;
    }
  };
  const auto outer = [&](int64_t k) {
    return k < int64_t{strips} && outline.wedges[static_cast<size_t>(k)].kind != Wedge::Kind::kNone;
  };
  const int64_t own = tag.own[0];
  if (own >= int64_t{strips}) {
    skip(own - strips - 1);
    skip(own - strips);
  } else if (own >= 0 && tag.own[1] == own + strips) {
    skip(own);
    if (outer(own)) {
      skip(own - 1);
    }
    if (outer(own + 1)) {
      skip(own + 1);
    }
  }
  // Edges in a row are often buried by one segment's nearness, or by a neighbour along the
  // source of the segment they were moved from.
  if (burier_ != kNone && cuts(burier_)) {
    return;
  }
  if (own >= 0) {
    const int64_t k0 = own < int64_t{strips} ? own : own - int64_t{strips};
    for (const int64_t step : {0, 1, -1}) {
      if (k0 + step >= 0 && k0 + step < int64_t{strips} && cuts(static_cast<uint32_t>(k0 + step))) {
        return;
      }
    }
  }
  const auto inCell = [&](size_t cell) {
    for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1] && !buried; ++i) {
      cuts(cellStrips_[i]);
    }
  };
  // A short edge is looked up in the few cells of its box, a long one along its length.
  const CellRange cells = CellsOf(box);
  if (cells.c1 - cells.c0 < 2 || cells.r1 - cells.r0 < 2) {
    for (int r = cells.r0; r <= cells.r1; ++r) {
      for (int c = cells.c0; c <= cells.c1; ++c) {
        inCell(grid_.Index(r, c));
      }
    }
  } else {
    grid_.ForCellsNear(a, b, 0.0, inCell);
  }
  if (buried) {
    return;
  }
  if (near_.size() > 1) {
    std::sort(near_.begin(), near_.end(),
              [](const Stretch& p, const Stretch& q) { return p.from < q.from; });
  }
  // What no cut covers; slivers a hair long are rounding, but a whole edge links its neighbours
  // however short it is.
  const auto keep = [&](double from, double to) {
    if ((to - from) * (to - from) * length2 > hair_ * hair_ || (from == 0 && to == 1)) {
      kept_.push_back(Stretch{edge, from, to});
    }
  };
  double at = 0;
  for (const Stretch& cut : near_) {
    if (cut.from > at) {
      keep(at, cut.from);
    }
    at = std::max(at, cut.to);
  }
  if (at < 1) {
    keep(at, 1);
  }
}

// The kept stretches chained into runs: one goes on from the last where that one ended, up to
// rounding, as past a dropped loop.
void OpenOffsetClip::Assemble() {
  const std::vector<XY>& points = outline_->points;
  runs_.clear();
  for (const Stretch& s : kept_) {
    const XY& a = points[s.edge];
    const XY& b = points[s.edge + 1];
    const XY dir = Sub(b, a);
    const XY first = s.from == 0 ? a : At(a, dir, s.from);
    const XY last = s.to == 1 ? b : At(a, dir, s.to);
    if (runs_.empty() || !Same(first, runs_.back().back())) {
      runs_.push_back({first});
    }
    runs_.back().push_back(last);
  }
}

// Runs that meet end to start are one piece: where the outline crossed itself, the kept stretch
// before the crossing goes on along the one after it, whatever the outline did in between. A
// piece that comes back to its start ends there exactly.
void OpenOffsetClip::Link(std::vector<std::vector<XY>>& pieces) {
  const uint32_t count = static_cast<uint32_t>(runs_.size());
  order_.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    order_[i] = i;
  }
  std::sort(order_.begin(), order_.end(),
            [&](uint32_t i, uint32_t j) { return runs_[i].front().x < runs_[j].front().x; });
  next_.assign(count, kNone);
  follows_.assign(count, 0);
  for (uint32_t i = 0; i < count; ++i) {
    const XY& end = runs_[i].back();
    auto it = std::lower_bound(order_.begin(), order_.end(), end.x - hair_,
                               [&](uint32_t j, double x) { return runs_[j].front().x < x; });
    for (; it != order_.end() && runs_[*it].front().x <= end.x + hair_; ++it) {
      if (*it != i && follows_[*it] == 0 && Same(runs_[*it].front(), end)) {
        next_[i] = *it;
        follows_[*it] = 1;
        break;
      }
    }
  }
  const auto follow = [&](uint32_t first) {
    std::vector<XY>& piece = pieces.emplace_back(std::move(runs_[first]));
    for (uint32_t i = next_[first]; i != kNone && i != first; i = next_[i]) {
      piece.insert(piece.end(), runs_[i].begin() + 1, runs_[i].end());
      follows_[i] = 2;
    }
    if (Same(piece.back(), piece.front())) {
      piece.back() = piece.front();
    }
    follows_[first] = 2;
  };
  for (uint32_t i = 0; i < count; ++i) {
    if (follows_[i] == 0) {
      follow(i);
    }
  }
  // What is left closes on itself.
  for (uint32_t i = 0; i < count; ++i) {
    if (follows_[i] == 1) {
      follow(i);
    }
  }
}

void OpenOffsetClip::Clip(const RawOutline& outline, std::vector<std::vector<XY>>& pieces) {
  pieces.clear();
  kept_.clear();
  if (outline.points.size() < 2 || outline.strips.empty()) {
    return;
  }
  outline_ = &outline;
  Index();
  for (uint32_t edge = 0; edge + 1 < outline.points.size(); ++edge) {
    KeepAlong(edge);
  }
  Assemble();
  Link(pieces);
}

}  // namespace equidistanza
