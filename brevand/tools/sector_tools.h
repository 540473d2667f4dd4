// Tools 23, 24, 31 and 32: quarter arcs of circles and ellipses standing in the elevation, by
// two clicks or typed, placed by an anchor.
//
// Each anchor code's row holds its cursor and its geometry together: where the pivot sits on the
// box of the whole circle or ellipse, and where the quarter sweep starts.
#pragma once

#include <array>

#include "brevand/tools/box_shape.h"
#include "brevand/tools/brevand_tool.h"
#include "brevand/tools/elevation_tool.h"
#include "foundation/tolerances.h"

// One placement of a quarter arc: the pivot's place on the box, the start of the sweep (from
// twelve o'clock, clockwise).
struct SectorPlacement {
  BoxAnchor at;
  double startAngle;
};

// Tools 23 and 31: one cursor for either side of the clicks; `plus` puts the box on the +h side
// of the pivot, `minus` is its mirror image about the vertical through the pivot.
struct SectorRow {
  CursorSetter cursor;
  SectorPlacement plus;
  SectorPlacement minus;
};

// Tools 24 and 32: one placement per code, no side test.
struct FixedSectorRow {
  CursorSetter cursor;
  SectorPlacement placement;
};

// The sweep of every sector.
inline constexpr double kSectorSweep = kArcQuarterTurn;

// The side test of tools 23 and 31. `along` is the signed distance from the first projected
// click to the second along the elevation base line, `length` the distance between them: a
// second click behind the first (against the base line's direction) puts the box on the +h side.
// The sign is taken along the base line rather than from the clicks' angle so that the two
// click directions mirror whichever way the base lines are turned. A distance within the dead
// band, zero, or not a number takes the -h side.
constexpr bool SectorOnPlusSide(double along, double length) {
  return along < -kSectorSideThreshold * length;
}

// Tools 23 and 31: codes 0 to 3.
inline constexpr std::array<SectorRow, 4> kSectorCursors = {{
    {&SetArcoUpBottomCursor, {{0, 0.5}, kArcThreeQuarterTurn}, {{1, 0.5}, 0.0}},
    {&SetSettoreUpTopCursor, {{0, 0}, kArcThreeQuarterTurn}, {{1, 0}, 0.0}},
    {&SetSettoreDwTopCursor, {{0, 0.5}, kArcHalfTurn}, {{1, 0.5}, kArcQuarterTurn}},
    {&SetSettoreDwBottomCursor, {{0, 1}, kArcHalfTurn}, {{1, 1}, kArcQuarterTurn}},
}};

// Tools 24 and 32: codes 0 to 3 centre the box on the pivot; 4 to 11 put the pivot at the middle
// of its top, right, bottom or left edge, two codes each. Codes 7 to 11 share one cursor.
inline constexpr std::array<FixedSectorRow, 12> kFixedSectorCursors = {{
    {&SetArcoFUpBottomLeftCursor, {{0.5, 0.5}, kArcThreeQuarterTurn}},
    {&SetArcoFUpBottomCenterCursor, {{0.5, 0.5}, 0.0}},
    {&SetArcoFUpBottomRightCursor, {{0.5, 0.5}, kArcQuarterTurn}},
    {&SetArcoFUpTopCursor, {{0.5, 0.5}, kArcHalfTurn}},
    {&SetArcoFDwTopLeftCursor, {{0.5, 0}, kArcThreeQuarterTurn}},
    {&SetArcoFDwTopCenterCursor, {{0.5, 0}, 0.0}},
    {&SetArcoFDwTopRightCursor, {{1, 0.5}, 0.0}},
    {&SetArcoFDwBottomCursor, {{1, 0.5}, kArcQuarterTurn}},
    {&SetArcoFDwBottomCursor, {{0.5, 1}, kArcQuarterTurn}},
    {&SetArcoFDwBottomCursor, {{0.5, 1}, kArcHalfTurn}},
    {&SetArcoFDwBottomCursor, {{0, 0.5}, kArcHalfTurn}},
    {&SetArcoFDwBottomCursor, {{0, 0.5}, kArcThreeQuarterTurn}},
}};

// Tool 23.
class SettoreCircolareDelegate final
    : public BrevandToolDelegate<23, AnchoredTool<kSectorCursors>> {
 protected:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 24.
class SettoreCircolareFissoDelegate final
    : public BrevandToolDelegate<24, AnchoredTool<kFixedSectorCursors>> {
 protected:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 31.
class SettoreEllisseDelegate final : public BrevandToolDelegate<31, AnchoredTool<kSectorCursors>> {
 protected:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 32.
class SettoreEllisseFissaDelegate final
    : public BrevandToolDelegate<32, AnchoredTool<kFixedSectorCursors>> {
 protected:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};
