// Points beside a dimension's text: where a leader or a note meets the text on either side.
#pragma once

#include "host/sdk/object.h"

// The middle of the left edge of the dimension's text rectangle, moved 5 units further left,
// turned about the rectangle's middle by the dimension's text angle (GetDimTextAngle of its
// flags and line).
PDTPoint<double> DimTextMiddleLeft(const PDObject& dimension);
// The same on the right edge, moved 5 units further right.
PDTPoint<double> DimTextMiddleRight(const PDObject& dimension);
