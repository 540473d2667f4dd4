// Tools 20 to 22 and 28 to 30: half arcs of circles and ellipses standing in the elevation, by
// diameter, by radius or typed, placed by an anchor that also picks the upper or lower half.
//
// Each anchor code's row holds its cursor and its geometry together: where the pivot lies on the
// box of the whole circle or ellipse, and the start angle that picks the half the arc sweeps.
#pragma once

#include <array>

#include "brevand/tools/box_shape.h"
#include "brevand/tools/brevand_tool.h"
#include "brevand/tools/elevation_tool.h"

// One anchor code of a half-arc tool: its cursor, the pivot's place on the box, and where the
// sweep starts (from twelve o'clock, clockwise): three quarters of a turn sweeps the upper half,
// a quarter turn the lower half.
struct ArcAnchorRow {
  CursorSetter cursor;
  BoxAnchor at;
  double startAngle;
};

// The sweep of every half arc.
inline constexpr double kHalfArcSweep = kArcHalfTurn;

// Tools 20, 21, 28 and 29: codes 0 to 3.
inline constexpr std::array<ArcAnchorRow, 4> kArcAnchors = {{
    {&SetArcoUpBottomCursor, {0.5, 0.5}, kArcThreeQuarterTurn},
    {&SetArcoUpTopCursor, {0.5, 0.0}, kArcThreeQuarterTurn},
    {&SetArcoDwTopCursor, {0.5, 1.0}, kArcQuarterTurn},
    {&SetArcoDwBottomCursor, {0.5, 0.5}, kArcQuarterTurn},
}};

// Tools 22 and 30: codes 0 to 7.
inline constexpr std::array<ArcAnchorRow, 8> kFixedArcAnchors = {{
    {&SetArcoFUpBottomLeftCursor, {0.0, 0.5}, kArcThreeQuarterTurn},
    {&SetArcoFUpBottomCenterCursor, {0.5, 0.5}, kArcThreeQuarterTurn},
    {&SetArcoFUpBottomRightCursor, {1.0, 0.5}, kArcThreeQuarterTurn},
    {&SetArcoFUpTopCursor, {0.5, 0.0}, kArcThreeQuarterTurn},
    {&SetArcoFDwTopLeftCursor, {0.0, 0.5}, kArcQuarterTurn},
    {&SetArcoFDwTopCenterCursor, {0.5, 0.5}, kArcQuarterTurn},
    {&SetArcoFDwTopRightCursor, {1.0, 0.5}, kArcQuarterTurn},
    {&SetArcoFDwBottomCursor, {0.5, 1.0}, kArcQuarterTurn},
}};

// Tool 20: two clicks mark the ends of a diameter; the whole circle is W wide and Lp high.
class ArcoCerchioXDiametroDelegate final
    : public BrevandToolDelegate<20, AnchoredTool<kArcAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 21: the centre, then a point on the circle; the whole circle is 2W wide and 2Lp high.
class ArcoCerchioXRaggioDelegate final : public BrevandToolDelegate<21, AnchoredTool<kArcAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 22: a half circle of the typed diameter, its width shrunk by the drag factor c.
class ArcoCerchioFissoDelegate final
    : public BrevandToolDelegate<22, AnchoredTool<kFixedArcAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 28: as 20, but the typed height in place of Lp.
class ArcoEllisseXDiametroDelegate final
    : public BrevandToolDelegate<28, AnchoredTool<kArcAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 29: as 21, but the typed height (not doubled) in place of 2Lp.
class ArcoEllisseXRaggioDelegate final : public BrevandToolDelegate<29, AnchoredTool<kArcAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 30: a half ellipse of the typed diameters, its width shrunk by the drag factor c.
class ArcoEllisseFissaDelegate final
    : public BrevandToolDelegate<30, AnchoredTool<kFixedArcAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};
