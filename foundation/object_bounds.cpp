// Scaling that spares texts, bounds refresh and the bounds of a list.
#include "foundation/object_bounds.h"

void ScalaOggettiEccettoTesti(PDDB* db, PDObject& object, bool flag, double factor,
                              double unusedFactor, const PDTPoint<double>& origin) {
  // Containers are not scaled themselves: each child is visited with the same origin and factor,
  // to any depth of nesting.
  if (object.IsContainer()) {
    for (PDObject& child : *object.GroupList()) {
      ScalaOggettiEccettoTesti(db, child, flag, factor, unusedFactor, origin);
    }
    return;
  }
  if (object.ObjectType() == kTextObj) {
    const PDTRect<double> bounds = object.Bounds(db);
    PDTRect<double> scaled = bounds;
    scaled.Scale(factor);
    const PDTPoint<double> bottomMiddle(bounds.bottom, bounds.MidPt().h);
    const PDTPoint<double> target(origin.v + scaled.MidPt().v, origin.h);
    // Only an offset is applied, so the text keeps its size and only its position follows the
    // scaled bounds.
    object.Offset(db, target - bottomMiddle);
    return;
  }
  ScaleObject(db, object, false, factor, factor, origin);
}

void CheckObjectBounds(PDObject& object) {
  if (object.IsContainer()) {
    for (PDObject& child : *object.GroupList()) {
      CheckObjectBounds(child);
      // Each child is selected only after its own bounds were refreshed.
      child.Select(true);
    }
  } else if (object.ObjectType() == kTextObj) {
    object.TextData().RecalcBounds();
  }
  object.SetChanged();
  (void)object.Bounds(nullptr);
  (void)object.Extents(nullptr);
}

PDTRect<double> ListObjBounds(const PDObjectList& list) {
  PDTRect<double> bounds;
  // The union starts from the first object's bounds, not from the default rectangle, which would
  // otherwise be merged in. An empty list returns that default rectangle.
  bool first = true;
  for (const PDObject& object : list) {
    const PDTRect<double> b = object.Bounds(nullptr);
    if (first) {
      bounds = b;
      first = false;
    } else {
      bounds.Union(b);
    }
  }
  return bounds;
}
