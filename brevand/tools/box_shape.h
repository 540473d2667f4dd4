// The box that bounds a whole circle or ellipse standing in the elevation, shared by the oval,
// half-arc and quarter-arc tools: its pivot and sizes by sizing family, its unrotated corners
// by where the anchor puts the pivot, and the final turn onto the elevation base line.
#pragma once

#include "brevand/tools/elevation_tool.h"
#include "host/sdk/geometry.h"

class PDObject;

// Arc angles as the tools pass them: from twelve o'clock, clockwise on screen.
inline constexpr double kArcQuarterTurn = 1.5707963267948966;
inline constexpr double kArcHalfTurn = 3.141592653589793;
inline constexpr double kArcThreeQuarterTurn = 4.71238898038469;

// The pivot K, about which the finished shape turns and at which the anchor puts the box, and
// the box's horizontal and vertical sizes Sh and Sv. A negative size is kept as it is: it puts
// the box on the other side of K.
struct BoxSize {
  PDTPoint<double> pivot;
  double sh;
  double sv;
};

// By diameter: K at the projection of the clicks' midpoint at height q, the box W wide (the
// clicks' extent in the elevation) and Lp high (their true plan distance).
BoxSize DiameterBox(const ToolFrame& frame, double q);
// By radius: K at the projection of the first click at height q, the box 2W by 2Lp.
BoxSize RadiusBox(const ToolFrame& frame, double q);
// Typed: K at the projection of the press at height q; the drag factor c shrinks the horizontal
// size only. Both sizes in drawing units, already divided by the scale.
BoxSize FixedBox(const ToolFrame& frame, double q, double horizontal, double vertical);

// The ellipse forms: the same box with the typed height in place of the vertical size (never
// doubled, whatever the family).
inline BoxSize WithHeight(BoxSize box, double height) {
  box.sv = height;
  return box;
}

// Where K lies on the box, as fractions of its sizes from the box's left and top edges: (0.5, 1)
// is the middle of the bottom edge, (0, 0.5) the middle of the left edge.
struct BoxAnchor {
  double h;
  double v;
};

// The unrotated box with K where `at` says: the host's two-point rectangle of the corners
// K + (-h Sh, -v Sv) and K + ((1 - h) Sh, (1 - v) Sv), offsets horizontal first.
PDTRect<double> PlaceBox(const BoxSize& box, const BoxAnchor& at);
// Both corners at K: the box of an anchor code outside the tool's table.
PDTRect<double> PivotBox(const BoxSize& box);

// Gives an arc its unrotated box, start angle and sweep (the order the host expects).
void SetArcShape(PDObject& arc, const PDTRect<double>& box, double startAngle, double sweep);

// Turns a shape built upright by the elevation base angle about its pivot, so that it stands on
// the elevation base line; a base line at 0 leaves it exactly as built.
void TurnOntoElevation(PDObject& shape, PDDB* db, const PDTPoint<double>& pivot);
