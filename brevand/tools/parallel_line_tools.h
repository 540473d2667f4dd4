// Tools 07 to 10: pairs of parallel lines, horizontal, vertical, slanting between two heights and
// sloped at an angle, placed by an anchor (bottom, middle or top line; left, centre or right).
//
// Their geometry is not built yet: each tool already runs the common steps (guides, drag guide,
// cursor, markers) and commits nothing.
#pragma once

#include <array>

#include "brevand/panels/panel_classes.h"
#include "brevand/tools/elevation_tool.h"
#include "brevand/tools/with_panels.h"

// Tools 07, 09 and 10: the anchor is the bottom, middle or top line of the pair.
inline constexpr std::array<AnchorCursorRow, 3> kLevelCursors = {{
    {&SetBottomCursor},
    {&SetMiddleCursor},
    {&SetTopCursor},
}};

// Tool 08: the anchor is the left, centre or right line of the pair.
inline constexpr std::array<AnchorCursorRow, 3> kSideCursors = {{
    {&SetLeftCursor},
    {&SetCenterCursor},
    {&SetRightCursor},
}};

// Tool 07.
class LineaParallOrizzontaleDelegate final
    : public WithPanels<LineaParallOrizzontaleViewController,
                        AnchoredTool<kLevelCursors, &SetHostToolCursor>> {
 public:
  LineaParallOrizzontaleDelegate();
  ~LineaParallOrizzontaleDelegate() override;
};

// Tool 08.
class LineaParallVerticaleDelegate final
    : public WithPanels<LineaParallVerticaleViewController,
                        AnchoredTool<kSideCursors, &SetLeftCursor>> {
 public:
  LineaParallVerticaleDelegate();
  ~LineaParallVerticaleDelegate() override;
};

// Tool 09.
class LineaParallInclinataDelegate final
    : public WithPanels<LineaParallInclinataViewController,
                        AnchoredTool<kLevelCursors, &SetHostToolCursor>> {
 public:
  LineaParallInclinataDelegate();
  ~LineaParallInclinataDelegate() override;
};

// Tool 10.
class LineaParallInclinataAngoloDelegate final
    : public WithPanels<LineaParallInclinataAngoloViewController,
                        AnchoredTool<kLevelCursors, &SetHostToolCursor>> {
 public:
  LineaParallInclinataAngoloDelegate();
  ~LineaParallInclinataAngoloDelegate() override;
};
