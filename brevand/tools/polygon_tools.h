// Tools 15 and 16: regular polygons standing in the elevation, sized by two clicks or typed,
// placed and turned by one of twelve anchors.
//
// Both give the polygon its shape before it takes the tool attributes. Each anchor row holds the
// code's cursor and its geometry, so the two cannot drift apart.
#pragma once

#include <array>

#include "brevand/tools/brevand_tool.h"
#include "brevand/tools/elevation_tool.h"

// Start angles, measured from straight down (+v) toward +h: 0 is the bottom of the ellipse
// through the vertices, a quarter turn its right end, half a turn its top.
inline constexpr double kPolygonQuarterTurn = 1.5707963267948966;
inline constexpr double kPolygonHalfTurn = 3.141592653589793;
inline constexpr double kPolygonThreeQuarterTurn = 4.71238898038469;
inline constexpr double kPolygonFullTurn = 6.283185307179586;

// Which point of the polygon comes to the tool's height.
enum class PolygonPlacement {
  kCentre,   // the centre
  kLowest,   // the lowest point: the polygon stands on the height
  kHighest,  // the highest point: the polygon hangs from the height
};

struct PolygonAnchorRow {
  CursorSetter cursor;
  double startAngle;  // where the first vertex lies
  bool halfSide;      // plus half a side's angle: a side, not a vertex, faces the start angle
  PolygonPlacement placement;
};

// Tools 15 and 16: codes 0 to 11, a side or a vertex at the centre, bottom or top. With an odd
// side count, half a turn puts a vertex at the top and a side at the bottom, 0 the reverse.
inline constexpr std::array<PolygonAnchorRow, 12> kPolygonAnchors = {{
    {&SetPolyRegCentroBottomLato, kPolygonHalfTurn, false, PolygonPlacement::kCentre},
    {&SetPolyRegCentroTopLato, 0.0, false, PolygonPlacement::kCentre},
    {&SetPolyRegCentroVertexDX, kPolygonThreeQuarterTurn, true, PolygonPlacement::kCentre},
    {&SetPolyRegCentroVertexSX, kPolygonQuarterTurn, true, PolygonPlacement::kCentre},
    {&SetPolyRegBottomLato, kPolygonHalfTurn, false, PolygonPlacement::kLowest},
    {&SetPolyRegBottomVertex1, 0.0, false, PolygonPlacement::kLowest},
    {&SetPolyRegTopLato, 0.0, false, PolygonPlacement::kHighest},
    {&SetPolyRegTopVertex1, kPolygonHalfTurn, false, PolygonPlacement::kHighest},
    {&SetPolyRegBottomVertex2DX, kPolygonQuarterTurn, false, PolygonPlacement::kLowest},
    {&SetPolyRegBottomVertex2SX, kPolygonQuarterTurn, true, PolygonPlacement::kLowest},
    {&SetPolyRegTopVertex2DX, kPolygonThreeQuarterTurn, true, PolygonPlacement::kHighest},
    {&SetPolyRegTopVertex2SX, kPolygonThreeQuarterTurn, false, PolygonPlacement::kHighest},
}};

// Tool 15: two clicks mark the ends of a diameter in the plan. The polygon is as wide as their
// projection and as tall as their plan distance, anchored at their projected midpoint. A code
// outside the table builds it about the drawing's origin, first vertex at the bottom, unmoved.
class PoligonoRegolareDelegate final
    : public BrevandToolDelegate<15, AnchoredTool<kPolygonAnchors>> {
 private:
  void shapeBeforeAttributes(const ToolFrame& frame, PDObject& object) override;
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 16: the typed size, its width scaled by the drag direction, anchored at the press. A code
// outside the table centres it at the press, first vertex at the bottom.
class PoligonoRegolareFissoDelegate final
    : public BrevandToolDelegate<16, AnchoredTool<kPolygonAnchors>> {
 private:
  void shapeBeforeAttributes(const ToolFrame& frame, PDObject& object) override;
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
  // While it draws, the tool shows the cursors of codes 0 to 3 only (its cursorUpdate follows
  // all twelve).
  CursorSetter runCursorOfCode(std::int8_t code) const override;
};
