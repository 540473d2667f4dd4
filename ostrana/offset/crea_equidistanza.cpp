// The offset polygon of a source polygon: the facade over the moved segments and their joins.
#include <cmath>
#include <vector>

#include "host/sdk/host_defaults.h"
#include "host/sdk/object_poly.h"
#include "ostrana/offset/equidistanza.h"
#include "ostrana/offset/offset_segments.h"
#include "ostrana/settings.h"

namespace {

using equidistanza::Point;

bool AllFinite(const std::vector<Point>& points) {
  for (const Point& p : points) {
    if (!std::isfinite(p.v) || !std::isfinite(p.h)) {
      return false;
    }
  }
  return true;
}

// The source's points; a closed list that does not come back to its first point gets it
// appended, so that its closing segment is offset like the others.
std::vector<Point> SourcePoints(const PDObject& source) {
  std::vector<Point> points = source.PolygonRef()->Points();
  if (source.Closed() && points.size() > 1 && points.back() != points.front()) {
    points.push_back(points.front());
  }
  return points;
}

PDObject EmptyOffset(const PDObject& source) {
  PDObject result(kPolyObj);
  result.SetClosed(source.Closed());
  result.SetFillPattern(kNonePat());
  return result;
}

}  // namespace

PDObject CreaEquidistanza(PDObject source, PDTPoint<double> side, double distance) {
  PDObject result = EmptyOffset(source);
  const std::vector<Point> points = SourcePoints(source);
  if (!std::isfinite(distance) || !std::isfinite(side.v) || !std::isfinite(side.h) ||
      !AllFinite(points)) {
    return result;
  }
  const bool smooth = GetSmussa();
  const double tolerance = PDUserDefaults::PolyError();
  const equidistanza::OffsetSide offsetSide =
      equidistanza::SideOf(FindClosestPolyLine(side, source), side);
  const std::vector<equidistanza::OffsetSegment> segments =
      equidistanza::MoveSegments(points, distance, offsetSide);
  std::vector<Point> outline = equidistanza::OffsetOpenPath(segments, smooth, distance, tolerance);
  if (source.Closed()) {
    equidistanza::CloseOffsetPath(outline, points, distance, offsetSide, smooth, tolerance);
  }
  PDPolygonRef polygon;
  polygon->Points() = std::move(outline);
  result.SetPolygonRef(polygon);
  EliminaPuntiDoppi(result);
  if (GetDeleteIntersezioni()) {
    EliminaIntersezioni(source.Closed(), result);
  }
  return result;
}
