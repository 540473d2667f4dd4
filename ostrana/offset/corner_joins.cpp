// Arc flattening and mitre cutting of an outer corner.
#include "ostrana/offset/corner_joins.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/sdk/shape_math.h"
#include "ostrana/offset/offset_options.h"

namespace equidistanza {

int ArcChords(double sweep, double radius, double tolerance) {
  const double turns = std::abs(sweep) / (2 * std::numbers::pi);
  const int most = std::max(1, static_cast<int>(std::ceil(kMaxJoinChordsPerTurn * turns)));
  return std::max(1, std::min(PDArcSegments(radius, sweep, tolerance), most));
}

void MitreCut(const XY& vertex, const XY& end, const XY& u1, const XY& start, const XY& u2,
              double limit, XY& cut1, XY& cut2) {
  const XY r1{end.x - vertex.x, end.y - vertex.y};
  const XY r2{start.x - vertex.x, start.y - vertex.y};
  const XY sum{r1.x + r2.x, r1.y + r2.y};
  // Along the bisector of the two moved segments; a path that doubles back goes on straight.
  const double length = std::hypot(sum.x, sum.y);
  const XY bisector = length > 1e-12 * limit ? XY{sum.x / length, sum.y / length} : u1;
  const double t1 = (limit - Dot(r1, bisector)) / Dot(u1, bisector);
  const double t2 = (Dot(r2, bisector) - limit) / Dot(u2, bisector);
  cut1 = XY{end.x + u1.x * t1, end.y + u1.y * t1};
  cut2 = XY{start.x + u2.x * -t2, start.y + u2.y * -t2};
}

}  // namespace equidistanza
