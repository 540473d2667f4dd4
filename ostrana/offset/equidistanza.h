// The offset tool's five free functions: the distance, the offset polygon, its clean-up and the
// object that the commit adds.
#pragma once

#include <vector>

#include "host/sdk/drawing.h"
#include "host/sdk/object.h"
#include "ostrana/offset/offset_options.h"
#include "ostrana/offset/raw_outline.h"

// The offset distance in drawing units: in interactive mode the distance from `point` to the
// infinite line of the polygon's segment closest to it; in fixed mode the current preset divided
// by the drawing's scale.
double CalcolaDistanza(PDDB* drawing, PDObject source, PDTPoint<double> point);

// The offset of `source` (a polygon, open or closed) by `distance`, on the side of its closest
// segment where `side` lies: polygons (kind 11) without fill, closed when the source is. Outer
// corners are mitred (cut square at the mitre limit), or joined by arcs when smoothing is on.
// Without loop removal: the one raw outline, loops and all. With it: the true offset, one
// polygon per piece, none when nothing is left (inward past the middle). A source whose points
// all coincide, or non-finite input, gives nothing.
std::vector<PDObject> CreaEquidistanza(PDObject source, PDTPoint<double> side, double distance,
                                       const equidistanza::OffsetOptions& options);

// The same with the options of the tool's settings, as one polygon: the first piece, or a
// polygon without points when there is none.
PDObject CreaEquidistanza(PDObject source, PDTPoint<double> side, double distance);

// Drops every point closer than 1e-7 to the point kept before it.
void EliminaPuntiDoppi(PDObject& polygon);

// The true offset of `source` (its points, open or closed) from its raw outline `raw` (outer
// corners mitred or rounded, inner corners cut at their crossing or through the source vertex; a
// closed one without its first point repeated). Closed: the boundaries of the region the raw
// outline winds round in the source's own direction, each piece with its first point repeated at
// its end. Open: every stretch of the raw outline no nearer the source than the distance, cut
// where it enters or leaves the nearness of a source segment (a rounded corner's chords standing
// for its arc) or another sharp corner's mitre; stretches meeting across a dropped loop joined.
std::vector<std::vector<PDTPoint<double>>> EliminaIntersezioni(
    bool closed, const equidistanza::RawOutline& raw, const std::vector<PDTPoint<double>>& source);

// The object that the commit adds for the offset polygon `offset` of `source` (the picked object
// `picked` as a polygon): a shape of the picked kind grown or shrunk by `distance`, or the offset
// polygon, with the picked object's attributes. No object (kind 0) when there is nothing to add:
// no outline, non-finite input, or an inward offset that would turn the shape inside out (these
// two with the error sound). A negative distance plays the error sound and still builds.
PDObject CreaOggettoEquidistanza(PDDB* drawing, PDObject source, PDObject offset,
                                 PDObjectSpec picked, double distance);
