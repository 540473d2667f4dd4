// Moved segments, the four joins and the two source kinds of the offset.
#include "ostrana/offset/offset_segments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/line_geometry.h"
#include "host/kit/log.h"
#include "host/sdk/shape_math.h"
#include "ostrana/offset/corner_joins.h"

namespace equidistanza {
namespace {

constexpr double kPi = std::numbers::pi;

void TraceSegment(int i, const Point& a, const Point& b) {
  kit::logDebug("POLY i=%d X1=%f Y1=%f - X2=%f Y2=%f", i, a.h, a.v, b.h, b.v);
  kit::logDebug("LINE i=%d X1=%f Y1=%f - X2=%f Y2=%f", i, a.h, a.v, b.h, b.v);
}

// The join of two moved segments at a point, by kind: the meeting point where there is one.
void Join(std::vector<Point>& outline, JoinKind kind, const Point& meeting,
          const OffsetSegment& previous, const OffsetSegment& next, double distance,
          const OffsetOptions& options) {
  const Point& vertex = next.from;
  const Point& start = next.moved.first;
  switch (kind) {
    case JoinKind::kCrossing:
      outline.back() = meeting;
      break;
    case JoinKind::kMitre:
      JoinAtPoint(outline, meeting, vertex, previous, next,
                  options.mitreLimit * std::abs(distance));
      break;
    case JoinKind::kArc:
      JoinWithArc(outline, vertex, previous.moved.second, start, distance, options.tolerance);
      break;
    case JoinKind::kParallel:
      // No meeting point: the previous moved end stays, and the next moved start follows where
      // it differs (a path that doubles back), so the outline steps round the end, never
      // across the source.
      if (outline.back() != start) {
        outline.push_back(start);
      }
      break;
  }
}

}  // namespace

OffsetSide SideOf(const PDTLine<double>& line, const Point& point) {
  const Point& l1 = line.first;
  const Point& l2 = line.second;
  // A point off L1 at a right angle to the line, a quarter turn anticlockwise on screen.
  const Point k(l1.v - (l2.h - l1.h), l1.h + (l2.v - l1.v));
  return OffsetSide{OnSameSide(l1, l2, point, k) ? -1.0 : 1.0};
}

OffsetSegment MoveSegment(const Point& a, const Point& b, double distance, OffsetSide side) {
  const Point delta = b - a;
  // The root of the squares where they neither overflow nor underflow; else the careful one.
  const double squares = delta.h * delta.h + delta.v * delta.v;
  const double length = squares > 1e-280 && squares < 1e280 ? std::sqrt(squares) : delta.Length();
  const Point u = delta / length;
  // d * (cos(angle + s), sin(angle + s)) with s = sign * pi/2, written with the direction itself
  // so that upright and level segments move by exact amounts.
  const Point shift(side.sign * u.h * distance, -side.sign * u.v * distance);
  return OffsetSegment{a, b, u, PDTLine<double>(a + shift, b + shift), length};
}

std::vector<OffsetSegment> MoveSegments(const std::vector<Point>& points, double distance,
                                        OffsetSide side) {
  std::vector<OffsetSegment> segments;
  segments.reserve(points.size());
  kit::logDebug("inizio ciclo for");
  for (size_t i = 1; i < points.size(); ++i) {
    const Point& a = points[i - 1];
    const Point& b = points[i];
    TraceSegment(static_cast<int>(i), a, b);
    if (a == b) {
      kit::logDebug("Linea a zero");
      continue;
    }
    kit::logDebug("elaboro linee");
    segments.push_back(MoveSegment(a, b, distance, side));
  }
  return segments;
}

JoinKind ClassifyJoin(const OffsetSegment& previous, const OffsetSegment& next, bool smooth,
                      Point& meeting) {
  const double sine =
      previous.direction.h * next.direction.v - previous.direction.v * next.direction.h;
  if (std::abs(sine) < kParallelSine) {
    return JoinKind::kParallel;
  }
  switch (Intersezione(previous.moved, next.moved, meeting)) {
    case 0:
      return JoinKind::kCrossing;
    case 1:
      return smooth ? JoinKind::kArc : JoinKind::kMitre;
    default:
      return JoinKind::kParallel;
  }
}

void JoinAtPoint(std::vector<Point>& outline, const Point& meeting, const Point& vertex,
                 const OffsetSegment& previous, const OffsetSegment& next, double limit) {
  if (!(meeting.Distance(vertex) > limit)) {
    outline.back() = meeting;
    return;
  }
  const auto xy = [](const Point& p) { return XY{p.h, p.v}; };
  XY cut1, cut2;
  MitreCut(xy(vertex), xy(previous.moved.second), xy(previous.direction), xy(next.moved.first),
           xy(next.direction), limit, cut1, cut2);
  outline.back() = Point(cut1.y, cut1.x);
  outline.emplace_back(cut2.y, cut2.x);
}

void JoinWithArc(std::vector<Point>& outline, const Point& vertex, const Point& end,
                 const Point& start, double distance, double tolerance) {
  const double a1 = PDTLine<double>(vertex, end).Angle();
  const double a2 = PDTLine<double>(vertex, start).Angle();
  double w = a2 - a1;
  if (std::abs(w) > kPi) {
    w += w < 0 ? 2 * kPi : -2 * kPi;
  }
  // The arc object the host would flatten: radius |d| about the vertex, swept from the end that
  // comes first clockwise; these are the points of its ObjectToPoly.
  const double r = std::abs(distance);
  const PDTRect<double> circle(vertex.h - r, vertex.v - r, vertex.h + r, vertex.v + r);
  const double arcStart = (w > 0 ? a1 : a1 + w) + kPi / 2;
  const double sweep = std::abs(w);
  const std::vector<Point> arc =
      PDArcPoints(circle, 0, arcStart, sweep, ArcChords(sweep, r, tolerance));
  if (arc.size() < 3) {
    return;
  }
  if (w > 0) {
    outline.insert(outline.end(), arc.begin() + 1, arc.end() - 1);
  } else {
    outline.insert(outline.end(), arc.rbegin() + 1, arc.rend() - 1);
  }
}

std::vector<Point> OffsetOpenPath(const std::vector<OffsetSegment>& segments, double distance,
                                  const OffsetOptions& options) {
  std::vector<Point> outline;
  if (segments.empty()) {
    return outline;
  }
  outline.reserve(segments.size() * 2);
  outline.push_back(segments.front().moved.first);
  outline.push_back(segments.front().moved.second);
  for (size_t i = 1; i < segments.size(); ++i) {
    const OffsetSegment& previous = segments[i - 1];
    const OffsetSegment& next = segments[i];
    Point meeting;
    const JoinKind kind = ClassifyJoin(previous, next, options.smooth, meeting);
    Join(outline, kind, meeting, previous, next, distance, options);
    outline.push_back(next.moved.second);
  }
  return outline;
}

void CloseOffsetPath(std::vector<Point>& outline, const std::vector<Point>& points, double distance,
                     OffsetSide side, const OffsetOptions& options) {
  const size_t n = points.size();
  if (outline.empty() || n < 2) {
    return;
  }
  const Point& p0 = points[0];
  size_t j = 1;
  while (j < n && points[j] == p0) {
    ++j;
  }
  size_t k = n - 2;
  while (k > 0 && points[k] == p0) {
    --k;
  }
  if (j == n || points[k] == p0) {
    return;  // every point is P[0]: no segment to join
  }
  const OffsetSegment first = MoveSegment(p0, points[j], distance, side);
  const OffsetSegment last = MoveSegment(points[k], p0, distance, side);
  Point meeting;
  const JoinKind kind = ClassifyJoin(first, last, options.smooth, meeting);
  switch (kind) {
    case JoinKind::kCrossing:
      outline.front() = meeting;
      outline.back() = meeting;
      break;
    case JoinKind::kMitre:
      // Cut at the limit, the ring closes on the cut's second point.
      JoinAtPoint(outline, meeting, p0, last, first, options.mitreLimit * std::abs(distance));
      outline.front() = outline.back();
      break;
    case JoinKind::kArc:
      JoinWithArc(outline, p0, last.moved.second, first.moved.first, distance, options.tolerance);
      break;
    case JoinKind::kParallel:
      break;  // R's first and last points stay
  }
}

}  // namespace equidistanza
