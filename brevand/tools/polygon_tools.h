// Tools 15 and 16: regular polygons standing in the elevation, sized by two clicks or typed,
// placed and turned by one of twelve anchors.
//
// Their geometry is not built yet: each tool already runs the common steps (guides, drag guide,
// cursor, markers) and commits nothing.
#pragma once

#include <array>

#include "brevand/panels/panel_classes.h"
#include "brevand/tools/elevation_tool.h"
#include "brevand/tools/with_panels.h"

// Tools 15 and 16: codes 0 to 11, a side or a vertex at the centre, bottom or top.
inline constexpr std::array<AnchorCursorRow, 12> kPolygonCursors = {{
    {&SetPolyRegCentroBottomLato},
    {&SetPolyRegCentroTopLato},
    {&SetPolyRegCentroVertexDX},
    {&SetPolyRegCentroVertexSX},
    {&SetPolyRegBottomLato},
    {&SetPolyRegBottomVertex1},
    {&SetPolyRegTopLato},
    {&SetPolyRegTopVertex1},
    {&SetPolyRegBottomVertex2DX},
    {&SetPolyRegBottomVertex2SX},
    {&SetPolyRegTopVertex2DX},
    {&SetPolyRegTopVertex2SX},
}};

// Tool 15.
class PoligonoRegolareDelegate final
    : public WithPanels<PoligonoRegolareViewController, AnchoredTool<kPolygonCursors>> {
 public:
  PoligonoRegolareDelegate();
  ~PoligonoRegolareDelegate() override;
};

// Tool 16.
class PoligonoRegolareFissoDelegate final
    : public WithPanels<PoligonoRegolareFissoViewController, AnchoredTool<kPolygonCursors>> {
 public:
  PoligonoRegolareFissoDelegate();
  ~PoligonoRegolareFissoDelegate() override;

 private:
  // While it draws, the tool shows the cursors of codes 0 to 3 only (its cursorUpdate follows
  // all twelve).
  CursorSetter runCursorOfCode(std::int8_t code) const override;
};
