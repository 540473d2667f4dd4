// The Brevand delegates' click rules.
#include "brevand/tools/click_rule.h"

#include "host/kit/events.h"
#include "host/sdk/drawing_tool.h"

bool IsDoneBy(const CPDDrawingTool* tool, ClickKind clicks) {
  if (clicks == ClickKind::kOneClick) {
    return (kit::pressedMouseButtons() & kit::kPrimaryMouseButton) == 0;
  }
  // A null tool is never done under the two-click rule, and a third or later point still counts as
  // done.
  return tool != nullptr && tool->pts().size() >= 2;
}
