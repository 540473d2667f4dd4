// The ruler that shows a measured distance: guide-line ticks along it and a tip with its length.
#pragma once

#include <vector>

#include "host/sdk/drawing_tool.h"
#include "host/sdk/object_list.h"
#include "host/sdk/point.h"

// One tick: its position along the ruler and its half-length, both in drawing units.
struct RulerTick {
  double x;
  double halfLength;
  bool operator==(const RulerTick&) const = default;
};

// Half-lengths of the three kinds of tick, in drawing units: they do not follow the zoom.
inline constexpr double kMajorTickHalf = 6;
inline constexpr double kMediumTickHalf = 4;
inline constexpr double kMinorTickHalf = 3;
// No real wall comes near this many ticks of one kind (a 10 m wall at 1:50 on a millimetre grid
// has about 1,000 major ones); it bounds the work of a mouse move whatever the grid.
inline constexpr int kMaxRulerTicks = 100000;

// The ticks of a ruler of length len on grid step g with `sub` minor steps per major interval
// (10, or 8 for fractional units): majors every 10 g from 0, mediums halfway between when half an
// interval is above 5, minors every interval / sub when that is above 5 (skipping the medium and
// major places but 0). Majors first, then mediums, then minors. None for a g that is not finite
// or not above zero, or a len that is not finite.
std::vector<RulerTick> RulerTicks(double len, double g, int sub);

// Adds to the tool the ticks of a ruler from `from` toward `to` on its drawing's grid, and appends
// to `list` (shared with the caller) a tip at `tipAt`, moved 20 screen points right and up, with
// the distance in the drawing's units. Nothing without a tool or drawing; no tip when any of its
// numbers is not finite.
void MostraDistanza(CPDDrawingTool* tool, PDObjectList list, PDTPoint<double> from,
                    PDTPoint<double> to, PDTPoint<double> tipAt);
