// Line helpers the tools share: parallels, trimmed ends, intersections, extended lines.
#pragma once

#include "host/sdk/geometry.h"

// The segment moved perpendicular to itself by d, with the same length and direction. A positive
// d lands clockwise on screen of the line's direction (below a rightward line), so reversing the
// points puts the parallel on the other side. An empty segment is only moved down by d.
PDTLine<double> ParallelToLine(PDTLine<double> line, double d);

// Moves one end of the segment to the point at distance d from that end, measured toward the
// other end: fromFirst true replaces the first point, false the second. A positive d shortens
// the segment, a negative one lengthens it past that end.
void TrimEnd(PDTLine<double>& line, double d, bool fromFirst);

// How two segments meet: 0 when the segments themselves cross (p is the crossing), 1 when only
// their prolongations meet (p is the meeting point), 2 when they are parallel (p is untouched).
int Intersezione(PDTLine<double> a, PDTLine<double> b, PDTPoint<double>& p);

// Moves a by da along the segment from a toward b, then b by db from b toward the new a.
// Negative distances move both ends outward.
void EstendiLinea(PDTPoint<double>& a, PDTPoint<double>& b, double da, double db);

class PDDB;

// -1 when the drawing's vertical axis is flipped, else +1 (also for no drawing).
int SegnoAsseY(PDDB* drawing);
// The same for the host's active drawing.
int SegnoAsseY();
