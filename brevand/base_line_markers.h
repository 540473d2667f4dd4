// The plan and elevation base-line markers: a green diamond or a red square at the base point,
// an arrow along the base line and, as tracking feedback, a guide across the canvas.
#pragma once

#include "host/sdk/color.h"
#include "host/sdk/geometry.h"
#include "host/sdk/object.h"

class PDDB;

// The plan marker's colour.
inline constexpr RGBColor verde{0, 65535, 0};
// The elevation marker's colour.
inline constexpr RGBColor rosso{65535, 0, 0};

// Marker sizes in drawing units at zoom 1; each is divided by the zoom, so a marker keeps its
// size on screen.
inline constexpr double kMarkerShaft = 283.46456692913387;         // 100 mm, the arrow's shaft
inline constexpr double kMarkerDiamondHalf = 6.013191525050955;    // 1.5 mm times sqrt(2)
inline constexpr double kMarkerSquareHalf = 4.251968503937007;     // 1.5 mm
inline constexpr double kMarkerBarbHalfWidth = 4.251968503937007;  // 1.5 mm
inline constexpr double kMarkerBarbLength = 8.503937007874015;     // 3 mm, along the shaft
inline constexpr double kMarkerGuideWidth = 1.0;

// The plan marker for a base line through `base` at `angle`, as a group (type 16) holding, in
// this order: the diamond (a closed polygon), the shaft, the two arrowhead barbs and, in the
// feedback form with an active drawing window, the canvas guide.
//
// real false (feedback): pen `verde`, width GetSpessoreLineeBase() / zoom, opacity
// GetTransparentBaseLineValue(), no fill. real true (dropped into the drawing): the current tool's
// attributes with a solid `verde` fill, and never a guide.
//
// The guide follows the base line's carrier across the canvas of the active drawing window (not
// of db) between two distinct points where it meets the canvas edges; when the carrier misses the
// canvas or only touches a corner there is no guide. A zoom that is not a positive finite number
// counts as 1. db is not used.
PDObject DrawPiantaBaseLine(PDDB* db, PDTPoint<double> base, double angle, double zoom, bool real);
// The same for the stored plan base line (GetPiantaBasePt, GetPiantaBaseAngle).
PDObject DrawPiantaBaseLine(PDDB* db, double zoom, bool real);

// The elevation marker: as the plan marker, in `rosso` with a square for the diamond.
PDObject DrawProspettoBaseLine(PDDB* db, PDTPoint<double> base, double angle, double zoom,
                               bool real);
// The same for the stored elevation base line (GetProspettoBasePt, GetProspettoBaseAngle).
PDObject DrawProspettoBaseLine(PDDB* db, double zoom, bool real);
