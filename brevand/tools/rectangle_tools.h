// Tools 11 to 14: rectangles and rounded rectangles standing in the elevation, sized by two
// clicks or typed and placed by one of nine anchors.
//
// Their geometry is not built yet: each tool already runs the common steps (guides, drag guide,
// cursor, markers) and commits nothing.
#pragma once

#include <array>

#include "brevand/panels/panel_classes.h"
#include "brevand/tools/elevation_tool.h"
#include "brevand/tools/with_panels.h"

// Tools 12 and 14: codes 0 to 8, top left to bottom right, row by row.
inline constexpr std::array<AnchorCursorRow, 9> kRectCursors = {{
    {&SetRectTopLeftCursor},
    {&SetRectTopCenterCursor},
    {&SetRectTopRightCursor},
    {&SetRectMiddleLeftCursor},
    {&SetRectMiddleCenterCursor},
    {&SetRectMiddleRightCursor},
    {&SetRectBottomLeftCursor},
    {&SetRectBottomCenterCursor},
    {&SetRectBottomRightCursor},
}};

// Tool 11.
class RettangoloDelegate final
    : public WithPanels<RettangoloViewController, ElevationToolDelegate> {
 public:
  RettangoloDelegate();
  ~RettangoloDelegate() override;
};

// Tool 12.
class RettangoloFissoDelegate final
    : public WithPanels<RettangoloFissoViewController, AnchoredTool<kRectCursors>> {
 public:
  RettangoloFissoDelegate();
  ~RettangoloFissoDelegate() override;
};

// Tool 13.
class RettangoloArrotondatoDelegate final
    : public WithPanels<RettangoloArrotondatoViewController, ElevationToolDelegate> {
 public:
  RettangoloArrotondatoDelegate();
  ~RettangoloArrotondatoDelegate() override;
};

// Tool 14.
class RettangoloArrotondatoFissoDelegate final
    : public WithPanels<RettangoloArrotondatoFissoViewController, AnchoredTool<kRectCursors>> {
 public:
  RettangoloArrotondatoFissoDelegate();
  ~RettangoloArrotondatoFissoDelegate() override;
};
