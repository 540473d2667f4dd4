// Bounds and extents of drawing objects, rotation taken into account.
#include <algorithm>
#include <array>
#include <numbers>

#include "host/sdk/dimension.h"
#include "host/sdk/object.h"
#include "host/sdk/shape_math.h"

namespace {

PDTRect<double> TurnedBox(const PDTRect<double>& rect, double rotation) {
  const PDTRect<double> r = PDNormalized(rect);
  const PDTPoint<double> c = r.MidPt();
  // Every corner turns by the one angle: its cosine and sine are taken once.
  const PDCosSin cs = rotation != 0 ? PDCosSinOf(rotation) : PDCosSin{1.0, 0.0};
  const auto turned = [&](PDTPoint<double> p) { return rotation != 0 ? p.RotateBy(cs, c) : p; };
  const std::array<PDTPoint<double>, 4> corners{r.TopLeft(), r.TopRight(), r.BottomRight(),
                                                r.BottomLeft()};
  const PDTPoint<double> first = turned(corners[0]);
  PDTRect<double> bounds(first, first);
  for (const PDTPoint<double>& p : corners) {
    bounds.Include(turned(p));
  }
  return bounds;
}

// A rounded rectangle is its inner rectangle grown by the corner radius in every direction.
PDTRect<double> RoundRectBounds(const PDTRect<double>& rect, double radius, double rotation) {
  const PDTRect<double> r = PDNormalized(rect);
  const double corner = std::clamp(radius, 0.0, std::min(r.Width(), r.Height()) / 2);
  PDTRect<double> inner = r;
  inner.Inset(corner);
  // The inner box turns about the outer middle, which is its own middle too.
  return TurnedBox(inner, rotation).Outset(corner);
}

// An object without a point list has no points: bounds (0, 0, 0, 0), as an empty list gives.
PDTRect<double> PointsBounds(const PDPolygonRef* polygon) {
  return polygon != nullptr ? polygon->Bounds() : PDTRect<double>();
}

}  // namespace

PDTRect<double> PDObject::Bounds(PDDB* db) const {
  switch (type_) {
    case kLineObj:
      return PDTRect<double>(line_.first, line_.second);
    case kPointObj:
      return PDTRect<double>(point_, point_);
    case kRectObj:
    case kRect5Obj:
    case kRect10Obj:
      return TurnedBox(rect_, rotation_);
    case kRndRectObj:
      return RoundRectBounds(rect_, cornerRadius_, rotation_);
    case kOvalObj:
      return PDArcBounds(rect_, rotation_, 0, 2 * std::numbers::pi);
    case kArcObj:
    case kArc7Obj:
      return PDArcBounds(rect_, rotation_, startAngle_, arcAngle_);
    case kTextObj:
      return TurnedBox(text_.Bounds(), rotation_);
    case kDimObj: {
      PDTRect<double> bounds(line_.first, line_.second);
      bounds.Union(TurnedBox(text_.Bounds(), GetDimTextAngle(dimFlags_, line_)));
      return bounds;
    }
    default:
      break;
  }
  if (IsPolyKind()) {
    return PointsBounds(polygon_.ifMade());
  }
  const PDObjectList* children = children_.ifMade();
  if (IsContainer() && children != nullptr && !children->empty()) {
    PDTRect<double> bounds = (*children)[0].Bounds(db);
    for (const PDObject& child : *children) {
      bounds.Union(child.Bounds(db));
    }
    return bounds;
  }
  return {};
}

PDTRect<double> PDObject::Extents(PDDB* db) const {
  if (IsContainer()) {
    const PDObjectList* children = children_.ifMade();
    if (children == nullptr || children->empty()) {
      return {};
    }
    PDTRect<double> extents = (*children)[0].Extents(db);
    for (const PDObject& child : *children) {
      extents.Union(child.Extents(db));
    }
    return extents;
  }
  PDTRect<double> extents = Bounds(db);
  if (type_ != kTextObj && !attributes_.penPattern.IsNone()) {
    extents.Outset(std::max(attributes_.penWidth, 0.0) / 2);
  }
  if (attributes_.shadow && attributes_.shadow->opacity > 0) {
    const PDShadow& s = *attributes_.shadow;
    PDTRect<double> shadow = extents;
    shadow.Offset(s.offset.h, s.offset.v).Outset(std::max(s.blur, 0.0));
    extents.Union(shadow);
  }
  return extents;
}
