// ToolDelegate: a cursor viewer for testing, which no palette holds. Each finished drag shows the
// next of Brevand's 63 cursors in their fixed order (with Option, the one before).
#pragma once

#include "foundation/tool_delegate_base.h"

class ToolDelegate final : public ToolDelegateBase {
 public:
  ToolDelegate();
  ~ToolDelegate() override;

  // host: at the press (0), on every later mouse event (1), once when done (2). Shows the current
  // cursor of the sequence; phase 2 steps to the next (the previous with Option) and plays the
  // drop sound. Always an empty list: the rectangle it tracks is never shown nor added.
  PDObjectList createObjects(PDDrawingPhase phase) override;
  // host: at the release of the button that started the drag.
  bool isDone() override;
};
