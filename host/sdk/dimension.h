// The host's dimension objects: the angle at which a dimension's text is drawn, and the making of
// a dimension that measures a line.
#pragma once

#include "host/kit/export.h"
#include "host/sdk/line.h"
#include "host/sdk/object.h"
#include "host/sdk/units.h"

// Dimension flags.
inline constexpr unsigned kDimTextHorizontal = 1u
                                               << 0;  // the text stays upright, whatever the line

// The angle (radians, clockwise on screen) at which a dimension with these flags draws its text
// along `line`: 0 with kDimTextHorizontal; otherwise the line's angle folded into (-pi/2, pi/2],
// so that the text never reads upside down. A line of zero length gives 0.
PD_API double GetDimTextAngle(unsigned flags, const PDTLine<double>& line);

// A dimension (kDimObj) of `line`: its text is the line's length as `units` show it, in the
// default text style, its rectangle beside the line's middle on the side that is up when the
// line reads left to right, its turned rectangle 2 units clear of the line.
PD_API PDObject PDMakeDimension(const PDTLine<double>& line, const PDUnitRecord& units,
                                unsigned flags);
