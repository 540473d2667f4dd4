// Points on ellipses and arcs, and how finely to flatten them: shared by bounds, outlines and
// the renderer.
#pragma once

#include <vector>

#include "host/kit/export.h"
#include "host/sdk/geometry.h"

// The point of the ellipse inscribed in `rect` at arc angle `angle` (0 at twelve o'clock,
// clockwise on screen), turned by `rotation` about the rectangle's middle.
PD_API PDTPoint<double> PDEllipsePoint(const PDTRect<double>& rect, double rotation, double angle);

// True when arc angle `angle` lies on the sweep from `start` by `sweep` (either sign).
PD_API bool PDAngleInSweep(double angle, double start, double sweep);

// The upright bounds of the arc of the ellipse in `rect` turned by `rotation`, from `start`
// by `sweep`; a sweep of a whole turn or more is the whole ellipse.
PD_API PDTRect<double> PDArcBounds(const PDTRect<double>& rect, double rotation, double start,
                                   double sweep);

// How many chords follow an arc of `sweep` radians on a radius of `radius` so that no chord
// strays more than `tolerance` from the curve (at least 1, at most 4096 for a whole turn).
PD_API int PDArcSegments(double radius, double sweep, double tolerance);

// Points along the arc from `start` by `sweep`, both ends included, `segments` + 1 points.
PD_API std::vector<PDTPoint<double>> PDArcPoints(const PDTRect<double>& rect, double rotation,
                                                 double start, double sweep, int segments);

// The rectangle with its corners in order (min top and left).
inline PDTRect<double> PDNormalized(const PDTRect<double>& r) {
  return PDTRect<double>(r.TopLeft(), r.BottomRight());
}
