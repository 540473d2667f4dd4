// The plan-to-elevation unfolding: the foot of a plan point on the plan base line, and the point
// of the elevation that stands for a plan point at a given height.
//
// Both base lines are read from the settings store on every call, never cached, so that a change
// made by the origins tool counts at the next mouse move. The tools call these several times per
// mouse move: no call touches the disk or allocates.
#pragma once

#include "foundation/tolerances.h"
#include "host/sdk/geometry.h"

class PDDB;

// Length of the step from the plan base point that fixes the plan base line's direction, 100 mm.
inline constexpr double kBaseLineStep = 283.46456692913387;

// The foot of p on the whole plan base line (not only the 100 mm step). On a horizontal base line
// the foot keeps p.h exactly.
PDTPoint<double> PuntoSuLineaBase(PDTPoint<double> p);

// The line from p to its foot: the reference guide the tools show.
PDTLine<double> GetReferenceLine(PDTPoint<double> p);

// The elevation point of plan point p at `height` above the elevation base line, moved a further
// `along` in the elevation base line's direction. The signed distance of p's foot from the plan
// base point (negative behind it) becomes the same distance from the elevation base point; the
// whole frame turns with the elevation base line. Nothing is scaled. db is not used.
PDTPoint<double> GetPtOnProspetto(PDDB* db, PDTPoint<double> p, double height, double along);
