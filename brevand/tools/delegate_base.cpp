// The Brevand delegates' click rules.
#include "brevand/tools/delegate_base.h"

#include "host/kit/events.h"

// Same rule as IsDoneBy, on the delegate's tool; with no tool, a two-click tool never finishes.
bool DelegateBase::isDoneBy(ClickKind clicks) const {
  if (clicks == ClickKind::kOneClick) {
    return (kit::pressedMouseButtons() & kit::kPrimaryMouseButton) == 0;
  }
  return tool != nullptr && tool->pts().size() >= 2;
}
