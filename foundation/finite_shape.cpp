// The finiteness test of the tools' shapes and guides.
#include "foundation/finite_shape.h"

#include <algorithm>
#include <cmath>

namespace {

// A point passes only when both coordinates are finite; a NaN or an infinity in either fails it.
bool finite(const PDTPoint<double>& p) {
  return std::isfinite(p.v) && std::isfinite(p.h);
}

bool finite(const PDTRect<double>& r) {
  return std::isfinite(r.top) && std::isfinite(r.left) && std::isfinite(r.bottom) &&
         std::isfinite(r.right);
}

}  // namespace

bool IsFiniteLine(const PDTLine<double>& line) {
  return finite(line.first) && finite(line.second);
}

// A group passes only when each child does, at any depth. An empty polygon or group passes, since
// std::all_of is true on an empty range.
bool IsFiniteShape(const PDObject& object) {
  // Read without making the handles: most objects have neither points nor children.
  const PDPolygon* polygon = object.PolygonIfMade();
  // nullptr means no group list was made, which counts as having no children.
  const PDObjectList* children = object.GroupListIfMade();
  // The && chain stops at the first field that is not finite, so the fields after it and the
  // children are not read.
  return IsFiniteLine(object.Line()) && finite(object.DataPoint()) && finite(object.DataRect()) &&
         std::isfinite(object.Rotation()) && std::isfinite(object.OvalRad()) &&
         std::isfinite(object.StartAngle()) && std::isfinite(object.ArcAngle()) &&
         finite(object.TextData().Bounds()) &&
         (polygon == nullptr || std::all_of(polygon->Points().begin(), polygon->Points().end(),
                                            [](const PDTPoint<double>& p) { return finite(p); })) &&
         (children == nullptr ||
          std::all_of(children->begin(), children->end(),
                      [](const PDObject& child) { return IsFiniteShape(child); }));
}
