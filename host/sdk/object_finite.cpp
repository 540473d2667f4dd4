// The finiteness rule of drawing objects, shared by the drawing, the renderer and the tools.
#include "host/sdk/object_finite.h"

#include <algorithm>
#include <cmath>

#include "host/sdk/object.h"

namespace {

bool finite(const PDTPoint<double>& p) {
  return std::isfinite(p.v) && std::isfinite(p.h);
}

bool finite(const PDTRect<double>& r) {
  return std::isfinite(r.top) && std::isfinite(r.left) && std::isfinite(r.bottom) &&
         std::isfinite(r.right);
}

}  // namespace

bool PDLineIsFinite(const PDTLine<double>& line) {
  return finite(line.first) && finite(line.second);
}

bool PDObjectIsFinite(const PDObject& object) {
  // Every field is checked whatever the kind: unused ones are zero, and a kind that changes
  // its mind about which fields it draws cannot slip past.
  // A handle never made holds nothing to check, and checking must not make one: tools check
  // what they build on every mouse move.
  const PDPolygon* polygon = object.PolygonIfMade();
  const PDObjectList* children = object.GroupListIfMade();
  return PDLineIsFinite(object.Line()) && finite(object.DataPoint()) && finite(object.DataRect()) &&
         std::isfinite(object.Rotation()) && std::isfinite(object.OvalRad()) &&
         std::isfinite(object.StartAngle()) && std::isfinite(object.ArcAngle()) &&
         finite(object.TextData().Bounds()) &&
         (polygon == nullptr || std::all_of(polygon->Points().begin(), polygon->Points().end(),
                                            [](const PDTPoint<double>& p) { return finite(p); })) &&
         (children == nullptr ||
          std::all_of(children->begin(), children->end(),
                      [](const PDObject& child) { return PDObjectIsFinite(child); }));
}
