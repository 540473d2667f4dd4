// Whether a drawing object's geometry is all finite numbers: the one rule of both sides. The
// drawing refuses an object that breaks it and the renderer skips one, since nothing could draw,
// pick or save it; a tool asks the same of what it builds before showing or committing it, so
// that what a tool shows is what the drawing keeps.
#pragma once

#include "host/kit/export.h"
#include "host/sdk/line.h"

class PDObject;

// True when both ends of `line` are finite points.
PD_API bool PDLineIsFinite(const PDTLine<double>& line);

// True when every coordinate, size and angle of `object`, and of each of its children, is a
// finite number. Fields that the object's kind does not use are zero and pass.
PD_API bool PDObjectIsFinite(const PDObject& object);
