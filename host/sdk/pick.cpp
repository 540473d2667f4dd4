// Picking: which object of a drawing lies under a point.
#include "host/sdk/drawing.h"
#include "host/sdk/object_poly.h"

namespace {

bool NearOutline(const PDOutline& outline, const PDTPoint<double>& p, double tolerance) {
  // An empty outline skips both branches and never hits. Only consecutive points are joined;
  // nothing here links the last point back to the first.
  if (outline.points.size() == 1) {
    return outline.points.front().Distance(p) <= tolerance;
  }
  for (size_t i = 1; i < outline.points.size(); ++i) {
    if (PDTLine<double>(outline.points[i - 1], outline.points[i]).HitTest(p, tolerance)) {
      return true;
    }
  }
  return false;
}

bool InsideOutline(const PDOutline& outline, const PDTPoint<double>& p) {
  // Copies the points so that PDPolygon::Contains can do the inside test.
  PDPolygon polygon;
  polygon.Points() = outline.points;
  return polygon.Contains(p);
}

}  // namespace

bool ObjectHitTest(const PDObject& object, const PDTPoint<double>& p, double tolerance) {
  // A container hits when any child does; an empty container never hits.
  if (object.IsContainer()) {
    for (const PDObject& child : *object.GroupList()) {
      if (ObjectHitTest(child, p, tolerance)) {
        return true;
      }
    }
    return false;
  }
  // Flatter than the tolerance, so that the chords do not move the hit zone noticeably.
  const PDOutline outline = ObjectOutline(object, tolerance / 4);
  if (NearOutline(outline, p, tolerance)) {
    return true;
  }
  const bool filled = !object.Attributes().fillPattern.IsNone();
  // Only text, or a filled and closed outline, counts as solid inside. An unfilled rectangle hits
  // only near its edges.
  const bool solidInside = object.ObjectType() == kTextObj || (filled && outline.closed);
  return solidInside && InsideOutline(outline, p);
}

bool PickObject(PDDB* db, const PDTPoint<double>& p, PDObjectSpec& picked) {
  picked.Reset();
  if (db == nullptr) {
    return false;
  }
  const PDObjectList objects = db->Objects();
  // The tolerance shrinks as zoom grows: at zoom 2 it is half of kPickTolerance in drawing units.
  const double tolerance = kPickTolerance / db->Zoom();
  // Scans from the end of the list, so the last matching object in the list is picked. The `i-- >
  // 0` form stops cleanly with an unsigned index.
  for (size_t i = objects.size(); i-- > 0;) {
    if (ObjectHitTest(objects[i], p, tolerance)) {
      picked = PDObjectSpec(objects, i);
      return true;
    }
  }
  return false;
}
