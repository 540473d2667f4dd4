// The stand-in's tolerances: every margin within which it takes two numbers as equal, a point as
// on a line or a value as nothing, each with the reason for its size.
//
// Drawing units are points of 1/72 inch; drawings hold coordinates up to about 1e6 points (the
// renderer's page limit) and the listing writes them to 1e-6, so a tolerance that moves a point
// by less than 1e-6 at that size never shows.
#pragma once

// Geometry (point.h, line.h, geometry.h, shape_math.cpp)

// A cosine or sine this close to 0 is 0, so quarter and half turns come out exact: their
// residues are about 1e-16 per turn (cos(pi/2) is 6e-17), while snapping a true angle of 1e-15
// radians moves a point 1e6 points out by only 1e-9.
inline constexpr double kCosSinResidue = 1e-15;

// Two lines are parallel when the sine of the angle between them (their determinant over the
// product of their lengths) is at most this: a few thousand times the determinant's round-off,
// and 6e-11 degrees, an angle no drawing shows.
inline constexpr double kParallelLinesSine = 1e-12;

// How far past either end of a segment, as a fraction of its length, a crossing still counts:
// segments that meet end to end must cross after the parameters' round-off (about 1e-16), and
// 1e-12 of a 1e6-point segment is 1e-6 points, within the listing's precision.
inline constexpr double kSegmentEndSlack = 1e-12;

// How far past the end of an arc's sweep, in radians, an angle still lies in it: the remainder of
// an angle a few turns out is off by about 1e-15, and 1e-12 radians moves a point on a 1e6-point
// radius by 1e-6 points.
inline constexpr double kSweepEndSlack = 1e-12;

// Curve flattening and picking (host_defaults.cpp, object_poly.cpp, pick.cpp)

// PDUserDefaults::PolyError(), the chord error within which curves become polygons: a tenth of a
// point is finer than a printer resolves at any common scale, yet coarse enough that a full circle
// stays a few hundred points at drawing sizes.
inline constexpr double kPolyError = 0.1;

// The chord error where a caller of the outline functions gives none: the same tenth of a point
// as kPolyError, for the same reasons.
inline constexpr double kDefaultFlatness = 0.1;

// How near, in screen points, the mouse must come to an object's outline to pick it: wide enough
// to hit a hairline without aiming at a pixel, narrow enough that of lines a few points apart on
// the screen the one meant is picked.
inline constexpr double kPickTolerance = 3.0;

// Rendering (host/render/object_painter.cpp)

// An ellipse with a radius below this many drawing units is drawn as its flattened points: cairo
// cannot scale by 0, and a scale next to it leaves its matrix all but singular; 1e-9 points is
// far below a device pixel at any zoom, so the points look as the curve would.
inline constexpr double kFlatEllipseRadius = 1e-9;

// The chord error of such a flat ellipse, in drawing units: half the host's kPolyError, so the
// picture is never coarser than the drawing's own polygon conversion.
inline constexpr double kFlatEllipseFlatness = 0.05;
