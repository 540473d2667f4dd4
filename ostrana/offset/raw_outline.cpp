// Raw offset outline with the joins of a robust offsetter.
#include "ostrana/offset/raw_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/tolerances.h"
#include "ostrana/offset/corner_joins.h"

namespace equidistanza {
namespace {

XY ToXY(const PDTPoint<double>& p) {
  return XY{p.h, p.v};
}

// Returns a + k·b; with k omitted it is a plain sum, and Join uses the scaled form to step along a
// direction or a normal.
XY Add(const XY& a, const XY& b, double k = 1) {
  return XY{a.x + b.x * k, a.y + b.y * k};
}

XY Unit(const XY& a) {
  const double length = std::hypot(a.x, a.y);
  return XY{a.x / length, a.y / length};
}

// Writes one RawOutline from moved segments: Build resets it and makes the strips, then calls Join
// once per corner in order, and each Join pushes its points and may fill that corner's wedge.
class Builder {
 public:
  Builder(const std::vector<OffsetSegment>& segments, bool closed, double d,
          const OffsetOptions& options, RawOutline& out)
      : segments_(segments), closed_(closed), d_(d), options_(options), out_(out) {}

  void Build();

 private:
  int32_t Count() const { return static_cast<int32_t>(segments_.size()); }
  // The pieces a segment along moved segment k lies on: its strip and its end corners' wedges.
  RawTag Moved(int32_t k) const {
    const int32_t next = k + 1 < Count() ? k + 1 : (closed_ ? 0 : -1);
    return RawTag{{k, Count() + k, next < 0 ? -1 : Count() + next}};
  }
  RawTag Piece(int32_t id) const { return RawTag{{id, -1, -1}}; }
  RawTag WedgeOf(int32_t k) const { return Piece(Count() + k); }

  // A point repeating the last one starts the next segment in its place.
  void Push(const XY& p, const RawTag& tag) {
    if (!out_.points.empty() && out_.points.back() == p) {
      out_.tags.back() = tag;
      return;
    }
    out_.points.push_back(p);
    out_.tags.push_back(tag);
  }
  void Join(int32_t previous, int32_t next);
  bool InnerCrossing(const OffsetSegment& a, const OffsetSegment& b, XY& crossing) const;

  const std::vector<OffsetSegment>& segments_;
  bool closed_;
  double d_;
  const OffsetOptions& options_;
  RawOutline& out_;
};

// Where the moved segments of an inner corner cross, if they do: the loop past the crossing
// lies inside their two strips, so cutting it off changes nothing of the region.
bool Builder::InnerCrossing(const OffsetSegment& a, const OffsetSegment& b, XY& crossing) const {
  const XY end = ToXY(a.moved.second);
  const XY start = ToXY(b.moved.first);
  const XY u1 = ToXY(a.direction);
  const XY u2 = ToXY(b.direction);
  const double sine = Cross(u1, u2);
  const XY gap = Sub(start, end);
  // Solves end + back·u1 = start + on·u2 by crossing both sides with u2, then with u1; the negated
  // range test also rejects NaN.
  const double back = Cross(gap, u2) / sine;  // along a from its end, <= 0
  const double on = Cross(gap, u1) / sine;    // along b from its start, >= 0
  if (!(back <= 0 && back >= -a.length && on >= 0 && on <= b.length)) {
    return false;
  }
  crossing = Add(end, u1, back);
  // Upright and level segments keep their own coordinate exactly.
  crossing.x = u1.x == 0 ? end.x : u2.x == 0 ? start.x : crossing.x;
  crossing.y = u1.y == 0 ? end.y : u2.y == 0 ? start.y : crossing.y;
  return true;
}

// The corner at the start of moved segment `next`, from the end of moved segment `previous`.
void Builder::Join(int32_t previous, int32_t next) {
  const OffsetSegment& a = segments_[static_cast<size_t>(previous)];
  const OffsetSegment& b = segments_[static_cast<size_t>(next)];
  const XY vertex = ToXY(b.from);
  const XY end = ToXY(a.moved.second);
  const XY start = ToXY(b.moved.first);
  const XY u1 = ToXY(a.direction);
  const XY u2 = ToXY(b.direction);
  const double d = d_;
  // Because the moved segments lie d from the source, n1 and n2 are the unit normals toward the
  // offset side at the vertex.
  const XY n1{(end.x - vertex.x) / d, (end.y - vertex.y) / d};
  const XY n2{(start.x - vertex.x) / d, (start.y - vertex.y) / d};
  const double sine = Cross(u1, u2);
  const bool reverses = std::abs(sine) < kParallelSine && Dot(u1, u2) < 0;
  if (std::abs(sine) < kParallelSine && !reverses) {
    Push(end, RawTag{{previous, next, -1}});  // straight on
    Push(start, Moved(next));
    return;
  }
  // The next segment heads toward the offset side, so that side is inside the turn: e.g. u1 =
  // (1,0), n1 = (0,1), u2 = (0,1) gives Dot = 1.
  if (!reverses && Dot(n1, u2) > 0) {
    // An inner corner: cut at the crossing, or else through the source vertex, whose loop winds
    // the wrong way and drops out.
    XY crossing;
    if (InnerCrossing(a, b, crossing)) {
      Push(crossing, Moved(next));
      return;
    }
    // The two tags record that end→vertex lies in the previous strip and vertex→start in the next
    // one.
    Push(end, Piece(previous));
    Push(vertex, Piece(next));
    Push(start, Moved(next));
    return;
  }
  Wedge& wedge = out_.wedges[static_cast<size_t>(next)];
  wedge.vertex = vertex;
  wedge.r1 = Sub(end, vertex);
  wedge.r2 = Sub(start, vertex);
  if (options_.smooth) {
    // The signed angle from n1 to n2; a near reversal has no reliable angle, so the half turn is
    // taken toward the side the previous normal lies on.
    double sweep = std::atan2(Cross(n1, n2), Dot(n1, n2));
    if (reverses) {
      sweep = Cross(n1, u1) > 0 ? std::numbers::pi : -std::numbers::pi;
    }
    wedge.kind = Wedge::Kind::kArc;
    wedge.turn = sweep;
    wedge.chords = ArcChords(sweep, d, options_.tolerance);
    wedge.lo = XY{vertex.x - d, vertex.y - d};
    wedge.hi = XY{vertex.x + d, vertex.y + d};
    // The chords' distance from the vertex at their midpoints: a quarter turn in 4 chords gives
    // d·cos(pi/16), about 0.981·d.
    const double inner = d * std::cos(std::abs(sweep) / (2 * wedge.chords));
    wedge.inner2 = inner * inner * (1 - 1e-12);
    out_.sag = std::max(out_.sag, d - inner);
    wedge.arcStart = static_cast<uint32_t>(out_.arcs.size());
    for (int k = 0; k <= wedge.chords; ++k) {
      out_.arcs.push_back(ArcPoint(wedge, k));
    }
    Push(end, WedgeOf(next));
    // Pushes only the interior arc points, arcStart+1 to arcStart+chords-1, since end and start
    // are the arc's ends.
    for (int k = 1; k < wedge.chords; ++k) {
      Push(out_.arcs[out_.arcs.size() - static_cast<size_t>(wedge.chords + 1 - k)], WedgeOf(next));
    }
    Push(start, Moved(next));
    return;
  }
  const double c = Dot(n1, n2);
  const double limit = options_.mitreLimit * d;
  wedge.kind = Wedge::Kind::kMitre;
  wedge.turn = reverses ? (Cross(n1, u1) > 0 ? 1 : -1) : sine;
  wedge.lo = XY{std::min({vertex.x, end.x, start.x}), std::min({vertex.y, end.y, start.y})};
  wedge.hi = XY{std::max({vertex.x, end.x, start.x}), std::max({vertex.y, end.y, start.y})};
  const auto widen = [&](const XY& p) {
    wedge.lo = XY{std::min(wedge.lo.x, p.x), std::min(wedge.lo.y, p.y)};
    wedge.hi = XY{std::max(wedge.hi.x, p.x), std::max(wedge.hi.y, p.y)};
  };
  // The mitre point lies d·sqrt(2/(1+c)) from the vertex, so a right angle (c = 0) needs 1.414·d;
  // 1 + c > 0 keeps the division below finite.
  if (!reverses && 1 + c > 0 && d * std::sqrt(2 / (1 + c)) <= limit) {
    const XY mitre = Add(vertex, XY{n1.x + n2.x, n1.y + n2.y}, d / (1 + c));
    widen(mitre);
    Push(mitre, Moved(next));
    return;
  }
  XY cut1, cut2;
  MitreCut(vertex, end, u1, start, u2, limit, cut1, cut2);
  const XY sum = Add(wedge.r1, wedge.r2);
  // When r1 + r2 nearly cancels, as in a reversal, it has no direction, so u1 stands in as the
  // bisector.
  wedge.bisector = std::hypot(sum.x, sum.y) > 1e-12 * limit ? Unit(sum) : u1;
  wedge.cut = limit;
  widen(cut1);
  widen(cut2);
  Push(cut1, WedgeOf(next));
  Push(cut2, Moved(next));
}

void Builder::Build() {
  const int32_t m = Count();
  out_.points.clear();
  out_.tags.clear();
  out_.strips.clear();
  out_.wedges.assign(static_cast<size_t>(m), Wedge{});
  out_.arcs.clear();
  out_.distance = d_;
  out_.sag = 0;
  if (m == 0) {
    return;
  }
  for (const OffsetSegment& s : segments_) {
    const XY from = ToXY(s.from);
    const XY moved = ToXY(s.moved.first);
    out_.strips.push_back(Strip{from, ToXY(s.to), ToXY(s.direction),
                                XY{(moved.x - from.x) / d_, (moved.y - from.y) / d_}, s.length});
  }
  if (closed_) {
    for (int32_t k = 0; k < m; ++k) {
      // Starts with the corner from the last segment to the first, so the outline opens at segment
      // 0's start.
      Join((k + m - 1) % m, k);
    }
    // A closed outline does not repeat its first point, so trailing copies of it are dropped
    // together with their tags.
    while (out_.points.size() > 1 && out_.points.back() == out_.points.front()) {
      out_.points.pop_back();
      out_.tags.pop_back();
    }
    return;
  }
  Push(ToXY(segments_.front().moved.first), Moved(0));
  for (int32_t k = 1; k < m; ++k) {
    Join(k - 1, k);
  }
  Push(ToXY(segments_.back().moved.second), Moved(m - 1));
}

}  // namespace

void BuildRawOutline(const std::vector<OffsetSegment>& segments, bool closed, double distance,
                     const OffsetOptions& options, RawOutline& outline) {
  // The side is already in the moved segments, so only the size is kept; a positive d keeps n1 and
  // n2 pointing toward the offset.
  Builder(segments, closed, std::abs(distance), options, outline).Build();
}

}  // namespace equidistanza
