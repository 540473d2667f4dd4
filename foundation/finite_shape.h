// Whether a shape a tool built holds only finite numbers: settings are read back as stored,
// and a damaged or hand-edited value (not a number, an infinity, or one so large that the
// geometry overflows) must not reach the preview or the drawing. The test is the drawing's own
// (host/sdk/object_finite.h), so that a shape a tool keeps is one the drawing takes.
#pragma once

#include "host/sdk/geometry.h"
#include "host/sdk/object_finite.h"

// True when every coordinate, size and angle of `object`, and of each of its children, is a
// finite number. Fields that the object's kind does not use are zero and pass.
inline bool IsFiniteShape(const PDObject& object) {
  return PDObjectIsFinite(object);
}

// True when both ends of `line` are finite points.
inline bool IsFiniteLine(const PDTLine<double>& line) {
  return PDLineIsFinite(line);
}
