// Tools 20 to 22 and 28 to 30: half arcs of circles and ellipses standing in the elevation, by
// diameter, by radius or typed, placed by an anchor that also picks the upper or lower half.
//
// Their geometry is not built yet: each tool already runs the common steps (guides, drag guide,
// cursor, markers) and commits nothing.
#pragma once

#include <array>

#include "brevand/panels/panel_classes.h"
#include "brevand/tools/elevation_tool.h"
#include "brevand/tools/with_panels.h"

// Tools 20, 21, 28 and 29: codes 0 to 3.
inline constexpr std::array<AnchorCursorRow, 4> kArcCursors = {{
    {&SetArcoUpBottomCursor},
    {&SetArcoUpTopCursor},
    {&SetArcoDwTopCursor},
    {&SetArcoDwBottomCursor},
}};

// Tools 22 and 30: codes 0 to 7.
inline constexpr std::array<AnchorCursorRow, 8> kFixedArcCursors = {{
    {&SetArcoFUpBottomLeftCursor},
    {&SetArcoFUpBottomCenterCursor},
    {&SetArcoFUpBottomRightCursor},
    {&SetArcoFUpTopCursor},
    {&SetArcoFDwTopLeftCursor},
    {&SetArcoFDwTopCenterCursor},
    {&SetArcoFDwTopRightCursor},
    {&SetArcoFDwBottomCursor},
}};

// Tool 20.
class ArcoCerchioXDiametroDelegate final
    : public WithPanels<ArcoCerchioXDiametroViewController, AnchoredTool<kArcCursors>> {
 public:
  ArcoCerchioXDiametroDelegate();
  ~ArcoCerchioXDiametroDelegate() override;
};

// Tool 21.
class ArcoCerchioXRaggioDelegate final
    : public WithPanels<ArcoCerchioXRaggioViewController, AnchoredTool<kArcCursors>> {
 public:
  ArcoCerchioXRaggioDelegate();
  ~ArcoCerchioXRaggioDelegate() override;
};

// Tool 22.
class ArcoCerchioFissoDelegate final
    : public WithPanels<ArcoCerchioFissoViewController, AnchoredTool<kFixedArcCursors>> {
 public:
  ArcoCerchioFissoDelegate();
  ~ArcoCerchioFissoDelegate() override;
};

// Tool 28.
class ArcoEllisseXDiametroDelegate final
    : public WithPanels<ArcoEllisseXDiametroViewController, AnchoredTool<kArcCursors>> {
 public:
  ArcoEllisseXDiametroDelegate();
  ~ArcoEllisseXDiametroDelegate() override;
};

// Tool 29.
class ArcoEllisseXRaggioDelegate final
    : public WithPanels<ArcoEllisseXRaggioViewController, AnchoredTool<kArcCursors>> {
 public:
  ArcoEllisseXRaggioDelegate();
  ~ArcoEllisseXRaggioDelegate() override;
};

// Tool 30.
class ArcoEllisseFissaDelegate final
    : public WithPanels<ArcoEllisseFissaViewController, AnchoredTool<kFixedArcCursors>> {
 public:
  ArcoEllisseFissaDelegate();
  ~ArcoEllisseFissaDelegate() override;
};
