// The drag guide and the factor c of the fixed-size tools.
#include "brevand/tools/fixed_drag.h"

#include <cmath>

FixedDrag FixedSizeDrag(const PDTPoint<double>& p0, const PDTPoint<double>& p1,
                        double planBaseAngle) {
  FixedDrag drag{PDTLine<double>(p0, p1), planBaseAngle, 1.0};
  // Before the mouse moves there is no direction: the shape keeps its full horizontal size.
  if (drag.guide.Length() > 0) {
    drag.guide = PDTLine<double>(p0 * 2.0 - p1, p1);
    drag.angle = drag.guide.Angle();
  }
  drag.c = std::cos(drag.angle - planBaseAngle);
  return drag;
}
