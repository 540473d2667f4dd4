// Drawing objects as point lists: outlines, the host's polygon conversion and the closest
// segment of a polygon.
#pragma once

#include <vector>

#include "host/kit/export.h"
#include "host/sdk/object.h"

// An object's outline in drawing coordinates, curves flattened within `tolerance`. A closed
// outline repeats its first point at the end. Containers, and no object, have no outline.
struct PD_API PDOutline {
  std::vector<PDTPoint<double>> points;
  bool closed = false;
};
PD_API PDOutline ObjectOutline(const PDObject& object, double tolerance);

// The object as a polygon (type 11) with the same attributes, curves flattened within
// `tolerance`; a closed shape gives a closed polygon whose last point repeats its first. A text
// gives its box; a container, a point or no object gives no object (type 0).
PD_API PDObject ObjectToPoly(const PDObject& object, double tolerance);

// The segment of the polygon's point list closest to p (the closing segment of a closed list
// that does not repeat its first point included). Segments of length 0 count only when all do.
// A list of one point gives that point twice; an empty list, the empty line at (0, 0). A
// non-polygon object is taken by its outline.
PD_API PDTLine<double> FindClosestPolyLine(const PDTPoint<double>& p, const PDObject& polygon);

// Turns a polygon of exactly two points into a line object between them, keeping attributes.
// Anything else is left as it is: false.
PD_API bool PolyToLine(PDObject* object);
