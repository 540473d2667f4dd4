// The object that the offset tool's commit adds: one row per picked kind, the three switches.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/sound/sound_cues.h"
#include "foundation/tolerances.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/object_poly.h"
#include "host/sdk/shape_math.h"
#include "ostrana/offset/equidistanza.h"
#include "ostrana/settings.h"

namespace {

using Point = PDTPoint<double>;

struct Context {
  const PDObject& source;  // the picked object as a polygon
  const PDObject& offset;  // its offset polygon
  const PDObject& picked;
  double distance;
  bool smooth;
};

// nullopt: the shape would come out inside out (or of no size), so nothing is added.
using Result = std::optional<PDObject>;

const std::vector<Point>& PointsOf(const PDObject& polygon) {
  return polygon.PolygonRef()->Points();
}

// The picked shape's own rectangle, corners in order.
PDTRect<double> OwnRect(const PDObject& picked) {
  return PDNormalized(picked.UnRtRect());
}

Result Polygon(const Context& c) {
  return c.offset.Copy();
}

// A shape of `kind` (a new one, or the picked one when kind is 0) on `rect`, turned as the
// picked one is.
Result Sized(const Context& c, int kind, const PDTRect<double>& rect, double corner = 0) {
  if (!(rect.Width() > 0 && rect.Height() > 0)) {
    return std::nullopt;
  }
  PDObject shape = kind == kNoObj ? c.picked.Copy() : PDObject(kind);
  shape.SetDataRect(rect);
  if (kind != kNoObj) {
    shape.SetRotation(c.picked.Rotation());
  }
  if (shape.ObjectType() == kRndRectObj) {
    shape.RoundRectData()->SetCornerRad(corner);
  }
  return shape;
}

// A rounded rectangle whose corner radius is `corner`, or a plain rectangle when that is none.
Result RoundedOrPlain(const Context& c, const PDTRect<double>& rect, double corner) {
  return corner > 0 ? Sized(c, kRndRectObj, rect, corner) : Sized(c, kRectObj, rect);
}

// The picked object's bounds start right of the offset's: the offset grew.
bool GrewLeftward(const Context& c) {
  return c.picked.Bounds(nullptr).left - c.offset.PolygonRef().Bounds().left > 0;
}

bool SourceContainsOffset(const Context& c) {
  return c.source.PolygonRef().Contains(c.offset.PolygonRef().GetPoint(0));
}

// Corner values are radii here: the true offset of a sharp corner outward is a corner of radius
// d, and a round corner of radius r becomes r + d outward and r - d inward.
Result Rectangle(const Context& c) {
  const PDTRect<double> rect = OwnRect(c.picked);
  if (!GrewLeftward(c)) {
    return Sized(c, kRectObj, PDTRect<double>(rect).Inset(c.distance));
  }
  const PDTRect<double> grown = PDTRect<double>(rect).Outset(c.distance);
  return c.smooth ? RoundedOrPlain(c, grown, c.distance) : Sized(c, kRectObj, grown);
}

Result RoundedRectangle(const Context& c) {
  const PDTRect<double> rect = OwnRect(c.picked);
  const double r = PDObject(c.picked).RoundRectData()->CornerRad();
  if (GrewLeftward(c)) {
    return RoundedOrPlain(c, PDTRect<double>(rect).Outset(c.distance), r + c.distance);
  }
  return RoundedOrPlain(c, PDTRect<double>(rect).Inset(c.distance), r - c.distance);
}

Result Rect5(const Context& c) {
  if (c.smooth && c.source.Bounds(nullptr).left > c.offset.Bounds(nullptr).left) {
    return Polygon(c);
  }
  const double inset = SourceContainsOffset(c) ? c.distance : -c.distance;
  return Sized(c, kNoObj, PDTRect<double>(OwnRect(c.picked)).Inset(inset));
}

Result Rect10(const Context& c) {
  const double inset = SourceContainsOffset(c) ? c.distance : -c.distance;
  return Sized(c, kNoObj, PDTRect<double>(OwnRect(c.picked)).Inset(inset));
}

Result Oval(const Context& c) {
  const bool grew = c.picked.Bounds(nullptr).left - c.offset.PolygonRef().Bounds().left >= 0;
  const double inset = grew ? -c.distance : c.distance;
  return Sized(c, kNoObj, PDTRect<double>(OwnRect(c.picked)).Inset(inset));
}

// The offset's first point lies on the arc's centre side of its first chord.
bool ArcOffsetTowardCentre(const Context& c) {
  return OnSameSide(c.source.PolygonRef().GetPoint(0), c.source.PolygonRef().GetPoint(1),
                    c.picked.DataRect().MidPt(), c.offset.PolygonRef().GetPoint(0));
}

Result Arc(const Context& c) {
  const double inset = ArcOffsetTowardCentre(c) ? c.distance : -c.distance;
  return Sized(c, kNoObj, PDTRect<double>(OwnRect(c.picked)).Inset(inset));
}

double DistanceToOutline(const Point& p, const std::vector<Point>& outline) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < outline.size(); ++i) {
    const PDTLine<double> side(outline[i], outline[(i + 1) % outline.size()]);
    best = std::min(best, side.DistanceTo(p));
  }
  return best;
}

// A closed shape's offset is outward when it holds the source's first point at the full
// distance; an inward one either holds it not at all or, once turned inside out, closer.
bool ClosedOffsetInward(const Context& c) {
  const Point p = c.source.PolygonRef().GetPoint(0);
  // Smoothed joins sag inward by up to about four flattening tolerances.
  const double slack =
      4 * PDUserDefaults::PolyError() + kOffsetDistanceSlack * std::max(1.0, std::abs(c.distance));
  return !(c.offset.PolygonRef().Contains(p) &&
           DistanceToOutline(p, PointsOf(c.offset)) >= std::abs(c.distance) - slack);
}

// How the offset of a picked kind is delivered as a polygon.
enum class Closing { kAsMade, kClosed, kOpen };

// Which test tells an inward offset of a centred shape, which can turn it inside out.
enum class Inward { kNever, kClosedShape, kArc };

struct ResultKind {
  int kind;
  Closing closing;
  Inward inward;
  Result (*shape)(const Context&);  // with convert-to-polygon off
};

// Lines (2) are made lines in both modes, below; every kind not listed is delivered as the polygon.
const ResultKind kResultKinds[] = {
    {kRectObj, Closing::kClosed, Inward::kClosedShape, &Rectangle},
    {kRect5Obj, Closing::kClosed, Inward::kClosedShape, &Rect5},
    {kRndRectObj, Closing::kClosed, Inward::kClosedShape, &RoundedRectangle},
    {kArc7Obj, Closing::kOpen, Inward::kArc, &Arc},
    {kArcObj, Closing::kOpen, Inward::kArc, &Arc},
    {kOvalObj, Closing::kClosed, Inward::kClosedShape, &Oval},
    {kRect10Obj, Closing::kClosed, Inward::kClosedShape, &Rect10},
};
const ResultKind kPolygonKind{kPolyObj, Closing::kAsMade, Inward::kNever, &Polygon};

const ResultKind& ResultKindOf(int kind) {
  const auto row = std::find_if(std::begin(kResultKinds), std::end(kResultKinds),
                                [kind](const ResultKind& r) { return r.kind == kind; });
  return row != std::end(kResultKinds) ? *row : kPolygonKind;
}

// An inward offset at least half the shape's smaller size across turns it inside out (or
// flattens it): the outward tests would then take it for a larger shape.
bool TurnsInsideOut(const Context& c, Inward inward) {
  if (inward == Inward::kNever) {
    return false;
  }
  const PDTRect<double> rect = OwnRect(c.picked);
  if (std::abs(c.distance) < std::min(rect.Width(), rect.Height()) / 2) {
    return false;
  }
  return inward == Inward::kArc ? ArcOffsetTowardCentre(c) : ClosedOffsetInward(c);
}

bool AllFinite(const std::vector<Point>& points) {
  return std::all_of(points.begin(), points.end(),
                     [](const Point& p) { return std::isfinite(p.v) && std::isfinite(p.h); });
}

bool HasLength(const std::vector<Point>& points) {
  return std::any_of(points.begin(), points.end(),
                     [&](const Point& p) { return p != points.front(); });
}

Result Deliver(const Context& c, const ResultKind& row) {
  // A source with length whose offset has none has collapsed: inward by half its size.
  if (c.offset.PolygonRef().size() < 2 || TurnsInsideOut(c, row.inward)) {
    return std::nullopt;
  }
  if (!GetConvertiInPoligoni() && row.shape != &Polygon) {
    return row.shape(c);
  }
  PDObject polygon = c.offset.Copy();
  if (row.closing != Closing::kAsMade) {
    polygon.SetClosed(row.closing == Closing::kClosed);
  }
  return polygon;
}

}  // namespace

PDObject CreaOggettoEquidistanza(PDDB* /*drawing*/, PDObject source, PDObject offset,
                                 PDObjectSpec picked, double distance) {
  if (!std::isfinite(distance) || !AllFinite(PointsOf(offset)) || !AllFinite(PointsOf(source))) {
    PlayErrorSound();
    return PDObject();
  }
  const bool negative = distance < 0;
  if (negative) {
    PlayErrorSound();
  }
  if (!picked || !HasLength(PointsOf(source))) {
    return PDObject();  // a source of one point, or all its points coincide: no outline
  }
  const Context context{source, offset, *picked, distance, GetSmussa()};
  Result result;
  if (picked->ObjectType() == kLineObj) {
    result = offset.Copy();
    if (!PolyToLine(&*result)) {  // (a line's offset always has two points)
      result.reset();
    }
  } else {
    result = Deliver(context, ResultKindOf(picked->ObjectType()));
  }
  if (!result) {
    if (!negative) {
      PlayErrorSound();
    }
    return PDObject();
  }
  result->SetAttributes(picked->Attributes());
  return *result;
}
