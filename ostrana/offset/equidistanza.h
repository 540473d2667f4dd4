// The offset tool's five free functions: the distance, the offset polygon, its clean-up and the
// object that the commit adds.
#pragma once

#include "host/sdk/drawing.h"
#include "host/sdk/object.h"

// The offset distance in drawing units: in interactive mode the distance from `point` to the
// infinite line of the polygon's segment closest to it; in fixed mode the current preset divided
// by the drawing's scale.
double CalcolaDistanza(PDDB* drawing, PDObject source, PDTPoint<double> point);

// The offset of `source` (a polygon, open or closed) by `distance`, on the side of its closest
// segment where `side` lies: a polygon (kind 11) without fill, closed when the source is. Outer
// corners are mitred, or joined by arcs when smoothing is on; loops are cut when intersection
// removal is on. A source whose points all coincide, or non-finite input, gives no points.
PDObject CreaEquidistanza(PDObject source, PDTPoint<double> side, double distance);

// Drops every point closer than 1e-7 to the point kept before it.
void EliminaPuntiDoppi(PDObject& polygon);

// Cuts the loops where the outline crosses itself: from each segment, the crossing with the
// latest later segment replaces the points in between. A closed outline is walked from a vertex
// that the outer outline keeps, closing segment included.
void EliminaIntersezioni(bool closed, PDObject& polygon);

// The object that the commit adds for the offset polygon `offset` of `source` (the picked object
// `picked` as a polygon): a shape of the picked kind grown or shrunk by `distance`, or the offset
// polygon, with the picked object's attributes. No object (kind 0) when there is nothing to add:
// no outline, non-finite input, or an inward offset that would turn the shape inside out (these
// two with the error sound). A negative distance plays the error sound and still builds.
PDObject CreaOggettoEquidistanza(PDDB* drawing, PDObject source, PDObject offset,
                                 PDObjectSpec picked, double distance);
