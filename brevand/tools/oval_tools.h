// Tools 17 to 19 and 25 to 27: circles and ellipses standing in the elevation, by diameter, by
// radius or typed, placed by their bottom, centre, top (and, when typed, left or right end).
//
// Their geometry is not built yet: each tool already runs the common steps (guides, drag guide,
// cursor, markers) and commits nothing.
#pragma once

#include <array>

#include "brevand/panels/panel_classes.h"
#include "brevand/tools/elevation_tool.h"
#include "brevand/tools/with_panels.h"

// Tools 17 and 18: codes 0 to 2, the bottom, centre or top of the circle.
inline constexpr std::array<AnchorCursorRow, 3> kCircleCursors = {{
    {&SetCerchioBottomCursor},
    {&SetCerchioCenterCursor},
    {&SetCerchioTopCursor},
}};

// Tool 19: as 17, then the left and right ends.
inline constexpr std::array<AnchorCursorRow, 5> kFixedCircleCursors = {{
    {&SetCerchioBottomCursor},
    {&SetCerchioCenterCursor},
    {&SetCerchioTopCursor},
    {&SetCerchioLeftCursor},
    {&SetCerchioRightCursor},
}};

// Tools 25 and 26: the ellipse setters, which show the circle images.
inline constexpr std::array<AnchorCursorRow, 3> kEllipseCursors = {{
    {&SetEllisseBottomCursor},
    {&SetEllisseCenterCursor},
    {&SetEllisseTopCursor},
}};

// Tool 27: as 25, then the left and right ends.
inline constexpr std::array<AnchorCursorRow, 5> kFixedEllipseCursors = {{
    {&SetEllisseBottomCursor},
    {&SetEllisseCenterCursor},
    {&SetEllisseTopCursor},
    {&SetEllisseLeftCursor},
    {&SetEllisseRightCursor},
}};

// Tool 17.
class CerchioXDiametroDelegate final
    : public WithPanels<CerchioXDiametroViewController, AnchoredTool<kCircleCursors>> {
 public:
  CerchioXDiametroDelegate();
  ~CerchioXDiametroDelegate() override;
};

// Tool 18.
class CerchioXRaggioDelegate final
    : public WithPanels<CerchioXRaggioViewController, AnchoredTool<kCircleCursors>> {
 public:
  CerchioXRaggioDelegate();
  ~CerchioXRaggioDelegate() override;
};

// Tool 19.
class CerchioFissoDelegate final
    : public WithPanels<CerchioFissoViewController, AnchoredTool<kFixedCircleCursors>> {
 public:
  CerchioFissoDelegate();
  ~CerchioFissoDelegate() override;
};

// Tool 25.
class EllisseXDiametroDelegate final
    : public WithPanels<EllisseXDiametroViewController, AnchoredTool<kEllipseCursors>> {
 public:
  EllisseXDiametroDelegate();
  ~EllisseXDiametroDelegate() override;
};

// Tool 26.
class EllisseXRaggioDelegate final
    : public WithPanels<EllisseXRaggioViewController, AnchoredTool<kEllipseCursors>> {
 public:
  EllisseXRaggioDelegate();
  ~EllisseXRaggioDelegate() override;
};

// Tool 27.
class EllisseFissaDelegate final
    : public WithPanels<EllisseFissaViewController, AnchoredTool<kFixedEllipseCursors>> {
 public:
  EllisseFissaDelegate();
  ~EllisseFissaDelegate() override;
};
