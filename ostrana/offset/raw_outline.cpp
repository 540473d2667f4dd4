// Raw offset outline with the joins of a robust offsetter.
#include "ostrana/offset/raw_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/tolerances.h"
#include "host/sdk/shape_math.h"

namespace equidistanza {
namespace {

XY ToXY(const PDTPoint<double>& p) {
  return XY{p.h, p.v};
}

double Dot(const XY& a, const XY& b) {
  return a.x * b.x + a.y * b.y;
}

double Cross(const XY& a, const XY& b) {
  return a.x * b.y - a.y * b.x;
}

XY Sub(const XY& a, const XY& b) {
  return XY{a.x - b.x, a.y - b.y};
}

XY Add(const XY& a, const XY& b, double k = 1) {
  return XY{a.x + b.x * k, a.y + b.y * k};
}

XY Unit(const XY& a) {
  const double length = std::hypot(a.x, a.y);
  return XY{a.x / length, a.y / length};
}

void Push(std::vector<XY>& outline, const XY& p) {
  if (outline.empty() || !(outline.back() == p)) {
    outline.push_back(p);
  }
}

// The corner at `vertex` from the moved segment ending at `end` (direction u1) to the one
// starting at `start` (direction u2).
void Join(const XY& vertex, const XY& end, const XY& u1, const XY& start, const XY& u2, double d,
          const OffsetOptions& options, std::vector<XY>& outline) {
  const XY n1{(end.x - vertex.x) / d, (end.y - vertex.y) / d};
  const XY n2{(start.x - vertex.x) / d, (start.y - vertex.y) / d};
  const double sine = Cross(u1, u2);
  const bool reverses = std::abs(sine) < kParallelSine && Dot(u1, u2) < 0;
  if (std::abs(sine) < kParallelSine && !reverses) {
    Push(outline, end);  // straight on
    Push(outline, start);
    return;
  }
  if (!reverses && Dot(n1, u2) > 0) {
    // An inner corner: through the source vertex, whose loop winds the wrong way and drops out.
    Push(outline, end);
    Push(outline, vertex);
    Push(outline, start);
    return;
  }
  if (options.smooth) {
    double sweep = std::atan2(Cross(n1, n2), Dot(n1, n2));
    if (reverses) {
      sweep = Cross(n1, u1) > 0 ? std::numbers::pi : -std::numbers::pi;
    }
    Push(outline, end);
    AppendArc(vertex, end, sweep, d, options.tolerance, outline);
    Push(outline, start);
    return;
  }
  const double c = Dot(n1, n2);
  const double limit = options.mitreLimit * d;
  if (!reverses && 1 + c > 0 && d * std::sqrt(2 / (1 + c)) <= limit) {
    Push(outline, Add(vertex, XY{n1.x + n2.x, n1.y + n2.y}, d / (1 + c)));
    return;
  }
  XY cut1, cut2;
  MitreCut(vertex, end, u1, start, u2, limit, cut1, cut2);
  Push(outline, cut1);
  Push(outline, cut2);
}

}  // namespace

void AppendArc(const XY& centre, const XY& from, double sweep, double radius, double tolerance,
               std::vector<XY>& outline) {
  const double turns = std::abs(sweep) / (2 * std::numbers::pi);
  const int most = std::max(1, static_cast<int>(std::ceil(kMaxJoinChordsPerTurn * turns)));
  const int chords = std::min(PDArcSegments(radius, sweep, tolerance), most);
  const XY r = Sub(from, centre);
  for (int k = 1; k < chords; ++k) {
    const double a = sweep * k / chords;
    const double cs = std::cos(a);
    const double sn = std::sin(a);
    Push(outline, XY{centre.x + r.x * cs - r.y * sn, centre.y + r.x * sn + r.y * cs});
  }
}

void MitreCut(const XY& vertex, const XY& end, const XY& u1, const XY& start, const XY& u2,
              double limit, XY& cut1, XY& cut2) {
  const XY sum = Add(Sub(end, vertex), Sub(start, vertex));
  // Along the bisector of the two moved segments; a path that doubles back goes on straight.
  const XY bisector = std::hypot(sum.x, sum.y) > 1e-12 * limit ? Unit(sum) : u1;
  const double t1 = (limit - Dot(Sub(end, vertex), bisector)) / Dot(u1, bisector);
  const double t2 = (Dot(Sub(start, vertex), bisector) - limit) / Dot(u2, bisector);
  cut1 = Add(end, u1, t1);
  cut2 = Add(start, u2, -t2);
}

void RawOutline(const std::vector<OffsetSegment>& segments, bool closed, double distance,
                const OffsetOptions& options, std::vector<XY>& outline) {
  outline.clear();
  const size_t m = segments.size();
  if (m == 0) {
    return;
  }
  const double d = std::abs(distance);
  const auto join = [&](const OffsetSegment& a, const OffsetSegment& b) {
    Join(ToXY(b.from), ToXY(a.moved.second), ToXY(a.direction), ToXY(b.moved.first),
         ToXY(b.direction), d, options, outline);
  };
  if (closed) {
    for (size_t k = 0; k < m; ++k) {
      join(segments[(k + m - 1) % m], segments[k]);
    }
    while (outline.size() > 1 && outline.back() == outline.front()) {
      outline.pop_back();
    }
    return;
  }
  Push(outline, ToXY(segments.front().moved.first));
  for (size_t k = 1; k < m; ++k) {
    join(segments[k - 1], segments[k]);
  }
  Push(outline, ToXY(segments.back().moved.second));
}

}  // namespace equidistanza
