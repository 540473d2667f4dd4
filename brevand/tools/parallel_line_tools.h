// Tools 07 to 10: pairs of parallel lines, horizontal, vertical, slanting between two heights and
// sloped at an angle, placed by an anchor (bottom, middle or top line; left, centre or right).
//
// Each tool makes its pair from one base line: the anchor row says where the two lines lie from
// it, in units of the typed distance, beside the cursor that shows that anchor.
#pragma once

#include <array>
#include <cstdint>

#include "brevand/tools/brevand_tool.h"
#include "brevand/tools/elevation_tool.h"

// One anchor of a pair: its cursor, and where the first and second line lie from the anchored
// line, in units of the distance between them, toward the top of the elevation (tools 07, 09, 10:
// above a base line drawn toward +h) or along the elevation base line (tool 08).
struct PairAnchorRow {
  CursorSetter cursor;
  double first;
  double second;
};

// Tools 07, 09 and 10: the anchor is the bottom, middle or top line of the pair.
inline constexpr std::array<PairAnchorRow, 3> kLevelAnchors = {{
    {&SetBottomCursor, 0.0, 1.0},
    {&SetMiddleCursor, -0.5, 0.5},
    {&SetTopCursor, -1.0, 0.0},
}};

// Tool 08: the anchor is the left, centre or right line of the pair.
inline constexpr std::array<PairAnchorRow, 3> kSideAnchors = {{
    {&SetLeftCursor, 0.0, 1.0},
    {&SetCenterCursor, -0.5, 0.5},
    {&SetRightCursor, -1.0, 0.0},
}};

// The row of `code`; a code outside the table is placed as the first row (its cursor is the
// tool's fallback, chosen apart).
const PairAnchorRow& PairAnchor(const std::array<PairAnchorRow, 3>& table, std::int8_t code);

// Tool 07: two lines at heights set by the anchor, between the projections of two clicks.
class LineaParallOrizzontaleDelegate final
    : public BrevandToolDelegate<7, AnchoredTool<kLevelAnchors, &SetHostToolCursor>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 08: two upright lines of the typed length at the press, side by side along the elevation
// base line. One click; the drag is ignored.
class LineaParallVerticaleDelegate final
    : public BrevandToolDelegate<8, AnchoredTool<kSideAnchors, &SetLeftCursor>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 09: two parallels of the line from the first click at one height to the second at
// another.
class LineaParallInclinataDelegate final
    : public BrevandToolDelegate<9, AnchoredTool<kLevelAnchors, &SetHostToolCursor>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};

// Tool 10: two parallels of a line rising at the typed angle over the plan distance of the two
// clicks; with Option held the line runs back from the second click and rises at the first, so
// the pair changes side too. Its preview lists the lines before the markers.
class LineaParallInclinataAngoloDelegate final
    : public BrevandToolDelegate<10, AnchoredTool<kLevelAnchors, &SetHostToolCursor>> {
 private:
  void build(const ToolFrame& frame, PDObject& object, ToolOutput& out) override;
};
