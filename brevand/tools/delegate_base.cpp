// The Brevand delegates' logged lifetime, Option tracking and click rules.
#include "brevand/tools/delegate_base.h"

#include <string>

#include "host/kit/events.h"
#include "host/kit/log.h"

DelegateBase::DelegateBase(const char* className) : className_(className) {
  const std::string name(className_);
  kit::log(name + "::" + name + "()");
}

void DelegateBase::logDestruction() const {
  const std::string name(className_);
  kit::log(name + "::~" + name + "()");
}

void DelegateBase::toolBeginEditing() {
  optionDown = (kit::modifierFlags() & kit::kOptionKeyMask) != 0;
}

void DelegateBase::handleFlagsChanged(unsigned long long flags) {
  optionDown = (flags & kit::kOptionKeyMask) != 0;
}

bool DelegateBase::isDoneBy(ClickKind clicks) const {
  if (clicks == ClickKind::kOneClick) {
    return (kit::pressedMouseButtons() & kit::kPrimaryMouseButton) == 0;
  }
  return tool != nullptr && tool->pts().size() >= 2;
}
