// The hand-test delegate: one rectangle over two points.
#include "ostrana/cursor/tool_delegate.h"

#include "host/sdk/object.h"
#include "host/sdk/object_list.h"

ToolDelegate::ToolDelegate() : OstranaDelegate("ToolDelegate") {}

ToolDelegate::~ToolDelegate() {
  logDestruction();
}

bool ToolDelegate::isDone() {
  // Without a tool it is never done.
  return tool != nullptr && tool->pts().size() >= 2;
}

PDObjectList ToolDelegate::createObjects(PDDrawingPhase) {
  PDObjectList list;
  // Without a tool there are no points to span, so the list stays empty and nothing is drawn.
  if (tool == nullptr) {
    return list;
  }
  PDObject rectangle(kRectObj);
  SetRectObj(rectangle, tool->pointAtIndex(0), tool->pointAtIndex(1), optionDown);
  list.Append(nullptr, rectangle);
  return list;
}
