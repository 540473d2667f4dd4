// The offset polygon of a source polygon: the facade over the moved segments and their joins.
#include <cmath>
#include <vector>

#include "host/sdk/object_poly.h"
#include "ostrana/offset/equidistanza.h"
#include "ostrana/offset/offset_segments.h"
#include "ostrana/offset/raw_outline.h"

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

PDObject OffsetPolygon(const PDObject& source, std::vector<Point> points) {
  PDObject result = EmptyOffset(source);
  PDPolygonRef polygon;
  polygon->Points() = std::move(points);
  result.SetPolygonRef(polygon);
  EliminaPuntiDoppi(result);
  return result;
}

}  // namespace

std::vector<PDObject> CreaEquidistanza(PDObject source, PDTPoint<double> side, double distance,
                                       const equidistanza::OffsetOptions& options) {
  const std::vector<Point> points = SourcePoints(source);
  if (!std::isfinite(distance) || !std::isfinite(side.v) || !std::isfinite(side.h) ||
      !AllFinite(points)) {
    return {};
  }
  const equidistanza::OffsetSide offsetSide =
      equidistanza::SideOf(FindClosestPolyLine(side, source), side);
  const std::vector<equidistanza::OffsetSegment> segments =
      equidistanza::MoveSegments(points, distance, offsetSide);
  if (segments.empty()) {
    return {};
  }
  std::vector<PDObject> result;
  if (!options.removeLoops) {
    std::vector<Point> outline = equidistanza::OffsetOpenPath(segments, distance, options);
    if (source.Closed()) {
      equidistanza::CloseOffsetPath(outline, points, distance, offsetSide, options);
    }
    // A distance past the range of numbers moves corners there: nothing to draw.
    if (!AllFinite(outline)) {
      return {};
    }
    result.push_back(OffsetPolygon(source, std::move(outline)));
    return result;
  }
  thread_local equidistanza::RawOutline raw;
  equidistanza::BuildRawOutline(segments, source.Closed(), distance, options, raw);
  for (const equidistanza::XY& p : raw.points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      return {};
    }
  }
  for (std::vector<Point>& piece : EliminaIntersezioni(source.Closed(), raw, points)) {
    result.push_back(OffsetPolygon(source, std::move(piece)));
  }
  return result;
}

PDObject CreaEquidistanza(PDObject source, PDTPoint<double> side, double distance) {
  std::vector<PDObject> pieces =
      CreaEquidistanza(source, side, distance, equidistanza::OffsetOptionsFromSettings());
  return pieces.empty() ? EmptyOffset(source) : std::move(pieces.front());
}
