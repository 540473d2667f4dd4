// Tools 11 to 14: rectangles and rounded rectangles standing in the elevation, sized by two
// clicks or typed and placed by one of nine anchors.
#pragma once

#include <array>
#include <cstdint>

#include "brevand/tools/brevand_tool.h"
#include "brevand/tools/elevation_tool.h"

// One anchor of the fixed-size rectangles: its cursor, and where the anchored point sits on the
// rectangle, as shares of the rectangle's size. The rectangle's corner K lies `below` times its
// height under the anchored point and `left` times its (signed) width before it along the
// elevation base line.
struct RectAnchorRow {
  CursorSetter cursor;
  double below;  // 1 for the top row, 1/2 for the middle row, 0 for the bottom row
  double left;   // 0 for the left column, 1/2 for the centre column, 1 for the right column
};

// Tools 12 and 14: codes 0 to 8, top left to bottom right, row by row.
inline constexpr std::array<RectAnchorRow, 9> kRectAnchors = {{
    {&SetRectTopLeftCursor, 1.0, 0.0},
    {&SetRectTopCenterCursor, 1.0, 0.5},
    {&SetRectTopRightCursor, 1.0, 1.0},
    {&SetRectMiddleLeftCursor, 0.5, 0.0},
    {&SetRectMiddleCenterCursor, 0.5, 0.5},
    {&SetRectMiddleRightCursor, 0.5, 1.0},
    {&SetRectBottomLeftCursor, 0.0, 0.0},
    {&SetRectBottomCenterCursor, 0.0, 0.5},
    {&SetRectBottomRightCursor, 0.0, 1.0},
}};

// A code outside the table: no cursor, and the rectangle's bottom left corner on the anchor.
inline constexpr RectAnchorRow kRectOutsideAnchor = {nullptr, 0.0, 0.0};

// The row of `code`, or kRectOutsideAnchor for a code outside the table.
const RectAnchorRow& RectAnchor(std::int8_t code);

// Tool 11: a rectangle of typed height on the first click's projection, as wide as the two
// clicks lie apart in the elevation.
class RettangoloDelegate final : public BrevandToolDelegate<11> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 12: a rectangle of typed width and height whose anchor lies on the press's projection;
// the drag shrinks or flips the width.
class RettangoloFissoDelegate final : public BrevandToolDelegate<12, AnchoredTool<kRectAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 13: tool 11 with rounded corners.
class RettangoloArrotondatoDelegate final : public BrevandToolDelegate<13> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 14: tool 12 with rounded corners.
class RettangoloArrotondatoFissoDelegate final
    : public BrevandToolDelegate<14, AnchoredTool<kRectAnchors>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};
