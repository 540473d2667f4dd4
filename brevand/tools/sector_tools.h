// Tools 23, 24, 31 and 32: quarter arcs of circles and ellipses standing in the elevation, by
// two clicks or typed, placed by an anchor.
//
// Their geometry is not built yet: each tool already runs the common steps (guides, drag guide,
// cursor, markers) and commits nothing.
#pragma once

#include <array>

#include "brevand/panels/panel_classes.h"
#include "brevand/tools/elevation_tool.h"
#include "brevand/tools/with_panels.h"

// Tools 23 and 31: codes 0 to 3, the same cursor for either side of the clicks.
inline constexpr std::array<AnchorCursorRow, 4> kSectorCursors = {{
    {&SetArcoUpBottomCursor},
    {&SetSettoreUpTopCursor},
    {&SetSettoreDwTopCursor},
    {&SetSettoreDwBottomCursor},
}};

// Tools 24 and 32: codes 0 to 11, the fixed-arc cursors; 7 to 11 share one.
inline constexpr std::array<AnchorCursorRow, 12> kFixedSectorCursors = {{
    {&SetArcoFUpBottomLeftCursor},
    {&SetArcoFUpBottomCenterCursor},
    {&SetArcoFUpBottomRightCursor},
    {&SetArcoFUpTopCursor},
    {&SetArcoFDwTopLeftCursor},
    {&SetArcoFDwTopCenterCursor},
    {&SetArcoFDwTopRightCursor},
    {&SetArcoFDwBottomCursor},
    {&SetArcoFDwBottomCursor},
    {&SetArcoFDwBottomCursor},
    {&SetArcoFDwBottomCursor},
    {&SetArcoFDwBottomCursor},
}};

// Tool 23.
class SettoreCircolareDelegate final
    : public WithPanels<SettoreCircolareViewController, AnchoredTool<kSectorCursors>> {
 public:
  SettoreCircolareDelegate();
  ~SettoreCircolareDelegate() override;
};

// Tool 24.
class SettoreCircolareFissoDelegate final
    : public WithPanels<SettoreCircolareFissoViewController, AnchoredTool<kFixedSectorCursors>> {
 public:
  SettoreCircolareFissoDelegate();
  ~SettoreCircolareFissoDelegate() override;
};

// Tool 31.
class SettoreEllisseDelegate final
    : public WithPanels<SettoreEllisseViewController, AnchoredTool<kSectorCursors>> {
 public:
  SettoreEllisseDelegate();
  ~SettoreEllisseDelegate() override;
};

// Tool 32.
class SettoreEllisseFissaDelegate final
    : public WithPanels<SettoreEllisseFissaViewController, AnchoredTool<kFixedSectorCursors>> {
 public:
  SettoreEllisseFissaDelegate();
  ~SettoreEllisseFissaDelegate() override;
};
