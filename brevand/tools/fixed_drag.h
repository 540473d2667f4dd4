// The drag of the fixed-size tools: the guide along the drag direction and the factor c by which
// a typed horizontal size shrinks as the drag turns away from the plan base line.
#pragma once

#include "host/sdk/geometry.h"

struct FixedDrag {
  PDTLine<double> guide;  // from 2*P0 - P1 to P1, through P0; the empty line P0-P1 before a drag
  double angle;           // the drag angle: the guide's, or the plan base angle before a drag
  double c;               // cos(angle - plan base angle): 1 along the base line, -1 against it
};

// The drag from p0 (the press) to p1 (the mouse) against a plan base line at `planBaseAngle`.
FixedDrag FixedSizeDrag(const PDTPoint<double>& p0, const PDTPoint<double>& p1,
                        double planBaseAngle);
