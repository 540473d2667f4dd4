// Outlines of drawing objects, the polygon conversion and the closest polygon segment.
#include "host/sdk/object_poly.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "host/sdk/shape_math.h"
#include "host/sdk/tolerances.h"

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

// Appends the first point unless the list already ends on it, so a closed outline repeats its
// first point exactly once; an empty list stays empty.
void Close(std::vector<PDTPoint<double>>& points) {
  if (!points.empty() && points.back() != points.front()) {
    points.push_back(points.front());
  }
}

// Gives five points, the top-left corner repeated to close the box. Every point turns about the
// middle of the normalized rectangle, so a rectangle whose top lies below its bottom gives the
// same outline as its normalized form.
std::vector<PDTPoint<double>> BoxOutline(const PDTRect<double>& rect, double rotation) {
  const PDTRect<double> r = PDNormalized(rect);
  const PDTPoint<double> c = r.MidPt();
  std::vector<PDTPoint<double>> points{r.TopLeft(), r.TopRight(), r.BottomRight(), r.BottomLeft(),
                                       r.TopLeft()};
  for (PDTPoint<double>& p : points) {
    p.Rotate(rotation, c);
  }
  return points;
}

// Clockwise from the top edge's left end: a quarter circle at each corner.
std::vector<PDTPoint<double>> RoundRectOutline(const PDTRect<double>& rect, double radius,
                                               double rotation, double tolerance) {
  const PDTRect<double> r = PDNormalized(rect);
  // The radius is clamped to half the shorter side, and a negative radius to 0. For a 10 by 4
  // rectangle with radius 5, corner is 2, so the two arcs on each short side meet and no edge runs
  // backwards.
  const double corner = std::clamp(radius, 0.0, std::min(r.Width(), r.Height()) / 2);
  if (corner == 0) {
    return BoxOutline(r, rotation);
  }
  // All four corners share one radius, so one segment count serves every quarter.
  const int segments = PDArcSegments(corner, kHalfPi, tolerance);
  struct Corner {
    double v;
    double h;
    double start;  // arc angle where the corner's quarter begins
  };
  // Corner centres run clockwise from top-right. With arc angle 0 at twelve o'clock, the top-right
  // quarter runs from the top edge's right end to the right edge's top end, and each later corner
  // starts a quarter turn further on.
  const Corner corners[] = {{r.top + corner, r.right - corner, 0},
                            {r.bottom - corner, r.right - corner, kHalfPi},
                            {r.bottom - corner, r.left + corner, 2 * kHalfPi},
                            {r.top + corner, r.left + corner, 3 * kHalfPi}};
  // The outline starts where the last corner's quarter ends, so Close adds a point only when that
  // arc's end differs from it.
  std::vector<PDTPoint<double>> points{PDTPoint<double>(r.top, r.left + corner)};
  for (const Corner& k : corners) {
    // Each quarter is traced upright, with rotation 0, on the square about its corner centre. The
    // whole outline is turned afterwards about the rectangle's middle; turning each arc about its
    // own centre would scatter the corners.
    const PDTRect<double> circle(k.h - corner, k.v - corner, k.h + corner, k.v + corner);
    const std::vector<PDTPoint<double>> arc = PDArcPoints(circle, 0, k.start, kHalfPi, segments);
    points.insert(points.end(), arc.begin(), arc.end());
  }
  Close(points);
  const PDTPoint<double> c = r.MidPt();
  for (PDTPoint<double>& p : points) {
    p.Rotate(rotation, c);
  }
  return points;
}

// The larger half-side sets the segment count, so the longer axis is also flattened within
// tolerance.
double EllipseRadius(const PDTRect<double>& rect) {
  return std::max(std::abs(rect.Width()), std::abs(rect.Height())) / 2;
}

}  // namespace

PDOutline ObjectOutline(const PDObject& object, double tolerance) {
  const PDTRect<double> rect = object.UnRtRect();
  const double rotation = object.Rotation();
  switch (object.ObjectType()) {
    case kLineObj:
    case kDimObj:  // picked and flattened by its line
      return {{object.Line().first, object.Line().second}, false};
    case kPointObj:
      return {{object.DataPoint()}, false};
    case kRectObj:
    case kRect5Obj:
    case kRect10Obj:
      return {BoxOutline(rect, rotation), true};
    case kTextObj:
      return {BoxOutline(object.TextData().Bounds(), rotation), true};
    case kRndRectObj:
      return {RoundRectOutline(rect, object.OvalRad(), rotation, tolerance), true};
    case kOvalObj: {
      const int n = PDArcSegments(EllipseRadius(rect), 2 * std::numbers::pi, tolerance);
      std::vector<PDTPoint<double>> points =
          PDArcPoints(rect, rotation, 0, 2 * std::numbers::pi, std::max(n, 4));
      // The last point is set to the first, so the closed outline repeats it exactly even when the
      // full sweep rounds off.
      points.back() = points.front();
      return {points, true};
    }
    case kArcObj:
    case kArc7Obj: {
      const int n = PDArcSegments(EllipseRadius(rect), object.ArcAngle(), tolerance);
      return {PDArcPoints(rect, rotation, object.StartAngle(), object.ArcAngle(), n), false};
    }
    default:
      break;
  }
  if (object.IsPolyKind()) {
    // The points are copied from the list; unlike PolygonIfMade, PolygonRef may make an empty
    // handle.
    PDOutline outline{object.PolygonRef()->Points(), object.Closed()};
    if (outline.closed) {
      Close(outline.points);
    }
    return outline;
  }
  return {};
}

PDObject ObjectToPoly(const PDObject& object, double tolerance) {
  const PDOutline outline = ObjectOutline(object, tolerance);
  // A lone point cannot form a polygon, and containers and no object have no outline, so each
  // gives type 0.
  if (outline.points.empty() || object.ObjectType() == kPointObj) {
    return PDObject();
  }
  PDObject polygon(kPolyObj);
  polygon.SetAttributes(object.Attributes());
  PDPolygonRef points;
  points->Points() = outline.points;
  polygon.SetPolygonRef(points);
  polygon.SetClosed(outline.closed);
  return polygon;
}

PDTLine<double> FindClosestPolyLine(const PDTPoint<double>& p, const PDObject& polygon) {
  PDOutline flattened;
  if (!polygon.IsPolyKind()) {
    flattened = ObjectOutline(polygon, kDefaultFlatness);
  }
  // A polygon's own points are read in place: long outlines are searched on every mouse move.
  const std::vector<PDTPoint<double>>& pts =
      polygon.IsPolyKind() ? polygon.PolygonRef()->Points() : flattened.points;
  const bool closed = polygon.IsPolyKind() ? polygon.Closed() : flattened.closed;
  if (pts.empty()) {
    return {};
  }
  // Starting from the first point twice means a one-point list, which forms no segment, returns
  // that point.
  PDTLine<double> best(pts.front(), pts.front());
  double bestDistance = std::numeric_limits<double>::infinity();
  const auto consider = [&](const PDTPoint<double>& a, const PDTPoint<double>& b) {
    // A segment whose box lies farther off than the best distance so far cannot beat it; the
    // margin keeps rounding from passing over one that ties.
    const double gapH = std::max({std::min(a.h, b.h) - p.h, p.h - std::max(a.h, b.h), 0.0});
    const double gapV = std::max({std::min(a.v, b.v) - p.v, p.v - std::max(a.v, b.v), 0.0});
    // For example, with a best distance of 3 so far, a segment whose box lies 5 off is skipped
    // without measuring it.
    if (std::max(gapH, gapV) > bestDistance * (1 + 1e-9)) {
      return;
    }
    const PDTLine<double> segment(a, b);
    const double d = segment.DistanceTo(p);
    // Segments of length 0 are never chosen. When every segment has length 0, the result stays the
    // first point twice.
    if (!segment.IsEmpty() && d < bestDistance) {
      best = segment;
      bestDistance = d;
    }
  };
  for (size_t i = 1; i < pts.size(); ++i) {
    consider(pts[i - 1], pts[i]);
  }
  // A closed list that already repeats its first point gets no extra closing segment of length 0.
  if (closed && pts.back() != pts.front()) {
    consider(pts.back(), pts.front());
  }
  return best;
}

bool PolyToLine(PDObject* object) {
  // Only point-list kinds with exactly two points convert; anything else is left untouched.
  if (object == nullptr || !object->IsPolyKind() || object->PolygonRef().size() != 2) {
    return false;
  }
  PDObject line(kLineObj);
  line.SetAttributes(object->Attributes());
  line.SetLine(PDTLine<double>(object->PolygonRef().GetPoint(0), object->PolygonRef().GetPoint(1)));
  line.Select(object->Selected());
  *object = line;
  return true;
}
