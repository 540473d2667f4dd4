// The cursor viewer: a counter over the 63 cursors, stepped at each finished drag.
#include "brevand/tools/tool_delegate.h"

#include "brevand/cursor/cursor_setters.h"
#include "brevand/tools/click_rule.h"
#include "foundation/sound/sound_cues.h"
#include "host/sdk/object.h"

namespace {

// The position, 0 to 62, of the cursor being shown.
int cnt = 0;

// Shows the cursor at position `position` of the fixed order.
void SetCursor(int position) {
  kCursorSettersInOrder[static_cast<size_t>(position)]();
}

int stepped(int position, bool backward) {
  const int count = static_cast<int>(kCursorSettersInOrder.size());
  return (position + (backward ? count - 1 : 1)) % count;
}

}  // namespace

ToolDelegate::ToolDelegate() : ToolDelegateBase("ToolDelegate") {}

ToolDelegate::~ToolDelegate() {
  logDestruction();
}

bool ToolDelegate::isDone() {
  return IsDoneBy(tool, ClickKind::kOneClick);
}

PDObjectList ToolDelegate::createObjects(PDDrawingPhase phase) {
  if (tool != nullptr) {
    PDObject rectangle(kRectObj);
    SetRectObj(rectangle, tool->pointAtIndex(0), tool->pointAtIndex(1), false);
  }
  SetCursor(cnt);
  if (phase == kPDPhaseCommit) {
    cnt = stepped(cnt, optionDown);
    PlayDropSound();
    SetCursor(cnt);
  }
  return {};
}
