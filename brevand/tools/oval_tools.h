// Tools 17 to 19 and 25 to 27: circles and ellipses standing in the elevation, by diameter, by
// radius or typed, placed by their bottom, centre, top (and, when typed, left or right end).
//
// Each anchor code's row holds its cursor and its geometry together: where the anchored point of
// the oval's box lies on the pivot.
#pragma once

#include <array>

#include "brevand/tools/box_shape.h"
#include "brevand/tools/brevand_tool.h"
#include "brevand/tools/elevation_tool.h"

// One anchor code of an oval tool: its cursor, and where the pivot lies on the oval's box.
struct OvalAnchorRow {
  CursorSetter cursor;
  BoxAnchor at;
};

// The anchored points, shared by the circle and ellipse tables.
inline constexpr BoxAnchor kOvalBottom{0.5, 1.0};
inline constexpr BoxAnchor kOvalCentre{0.5, 0.5};
inline constexpr BoxAnchor kOvalTop{0.5, 0.0};
inline constexpr BoxAnchor kOvalLeftEnd{0.0, 0.5};
inline constexpr BoxAnchor kOvalRightEnd{1.0, 0.5};

// Tools 17 and 18: codes 0 to 2, the bottom, centre or top of the circle.
inline constexpr std::array<OvalAnchorRow, 3> kCircleAnchors = {{
    {&SetCerchioBottomCursor, kOvalBottom},
    {&SetCerchioCenterCursor, kOvalCentre},
    {&SetCerchioTopCursor, kOvalTop},
}};

// Tool 19: as 17, then the left and right ends.
inline constexpr std::array<OvalAnchorRow, 5> kFixedCircleAnchors = {{
    {&SetCerchioBottomCursor, kOvalBottom},
    {&SetCerchioCenterCursor, kOvalCentre},
    {&SetCerchioTopCursor, kOvalTop},
    {&SetCerchioLeftCursor, kOvalLeftEnd},
    {&SetCerchioRightCursor, kOvalRightEnd},
}};

// Tools 25 and 26: the ellipse setters, which show the circle images.
inline constexpr std::array<OvalAnchorRow, 3> kEllipseAnchors = {{
    {&SetEllisseBottomCursor, kOvalBottom},
    {&SetEllisseCenterCursor, kOvalCentre},
    {&SetEllisseTopCursor, kOvalTop},
}};

// Tool 27: as 25, then the left and right ends.
inline constexpr std::array<OvalAnchorRow, 5> kFixedEllipseAnchors = {{
    {&SetEllisseBottomCursor, kOvalBottom},
    {&SetEllisseCenterCursor, kOvalCentre},
    {&SetEllisseTopCursor, kOvalTop},
    {&SetEllisseLeftCursor, kOvalLeftEnd},
    {&SetEllisseRightCursor, kOvalRightEnd},
}};

// Tool 17: two clicks mark the ends of a diameter; the circle is W wide and Lp high.
class CerchioXDiametroDelegate final
    : public BrevandToolDelegate<17, AnchoredTool<kCircleAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 18: the centre, then a point on the circle; the circle is 2W wide and 2Lp high.
class CerchioXRaggioDelegate final : public BrevandToolDelegate<18, AnchoredTool<kCircleAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 19: a circle of the typed diameter, its width shrunk by the drag factor c.
class CerchioFissoDelegate final
    : public BrevandToolDelegate<19, AnchoredTool<kFixedCircleAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 25: as 17, but the typed height in place of Lp.
class EllisseXDiametroDelegate final
    : public BrevandToolDelegate<25, AnchoredTool<kEllipseAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 26: as 18, but the typed height (not doubled) in place of 2Lp.
class EllisseXRaggioDelegate final : public BrevandToolDelegate<26, AnchoredTool<kEllipseAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 27: an ellipse of the typed diameters, its width shrunk by the drag factor c.
class EllisseFissaDelegate final
    : public BrevandToolDelegate<27, AnchoredTool<kFixedEllipseAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};
