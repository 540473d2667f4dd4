// The suite's tolerances: every margin within which a plug-in takes two numbers as equal, a point
// as on a line or a value as nothing, each with the reason for its size.
//
// Drawing units are points of 1/72 inch. Drawings hold coordinates up to about 1e6 points, where
// doubles round at about 1e-10; the host lists them to 1e-6, and nothing a drawing shows is finer.
#pragma once

// Brevand: the base lines and their markers

// Below this difference in v the plan base line counts as horizontal: over the 100 mm step that
// fixes its direction that is a slope of 3.5e-9, far below anything drawn, yet well above the
// rounding of turning the step about a base point up to 1e6 points out.
inline constexpr double kBaseLineTolerance = 1e-6;

// Within this distance two crossings of a base line with the canvas's edges are one, and a
// crossing counts as on the canvas: crossings of edges up to 1e6 points out round at about 1e-10,
// and 1e-6 is the listing's precision, below anything drawn.
inline constexpr double kGuideTolerance = 1e-6;

// The dead band of the two-click sector tools' side test, per unit of distance between the
// clicks: any click a hand makes lies outside it, while a second click that its projection puts
// back on the first up to rounding takes the -h side.
inline constexpr double kSectorSideThreshold = 2.4240684055476797e-08;

// Ostrana: walls and openings

// The shortest facing stretch every caller accepts as a wall, in drawing units: far below any
// wall drawn, so only lines that do not face each other are refused.
inline constexpr double kMinFacingLength = 0.0001;

// Two lines are the faces of one wall only when they run within this angle of each other (15
// degrees, in radians). A tapered wall's faces splay by a few degrees (3 to 5 are drawn), the
// faces of two walls meeting at a corner stand far steeper: there a foot dropped from one line
// onto the other runs far past its end, and the cut would stretch that line many times over.
inline constexpr double kMaxFaceTaper = 0.2617993877991494;

// A point lies on a segment when its distances to the two ends add up to at most this times the
// segment's length: a detour of a thousandth, about 2% of the length to either side at the
// middle, forgives a click or a foot a hair off the wall line at any wall length.
inline constexpr double kOnSegmentDetour = 1.001;

// How near, in screen points, the mouse must come to a wall line to choose that line's side: the
// host's pick distance, so a line the mouse could pick counts as under it, at any zoom.
inline constexpr double kWallLineHitTolerance = 3.0;

// The chord error of the opening popovers' previews, in view points: far below a pixel, so the
// swing arcs of a symbol fitted to the preview come out round.
inline constexpr double kPreviewFlatness = 0.01;

// Ostrana: the offset

// Directions closer than this sine are taken as parallel: a mitre of two nearly parallel moved
// segments lands wherever the rounding of their ends puts it (hundreds of units away for three
// points collinear up to rounding), while skipping it moves the outline by d * 1e-9 at most.
inline constexpr double kParallelSine = 1e-9;

// Points of an offset outline closer than this are one point: far below anything a drawing
// shows, yet nearly a thousand times the rounding of coordinates up to 1e6.
inline constexpr double kSamePoint = 1e-7;

// Two points lie clearly on one side of a segment's line when their cross products clear this
// fraction of the product of the lengths: a thousand times the hair (1e-12 of a segment) past
// the ends within which the host still finds a crossing, so no crossing it finds is ruled out.
inline constexpr double kApartMargin = 1e-9;

// The bounds of a crossing query are widened by this fraction of the largest coordinate (at
// least of one point): far more than the hair past the ends within which the host still finds a
// crossing, so the bounds never refuse a crossing it would find.
inline constexpr double kCrossingQuerySlack = 1e-9;

// Beyond the flattening of smoothed joins, an offset's distance may fall short by this fraction
// of itself (at least of one point) and still count as full: far above the rounding of distances
// up to 1e6 points, far below the flattening tolerance it is added to.
inline constexpr double kOffsetDistanceSlack = 1e-9;
