// The tool delegates' logged lifetime and Option tracking.
#include "foundation/tool_delegate_base.h"

#include <string>

#include "host/kit/events.h"
#include "host/kit/log.h"

ToolDelegateBase::ToolDelegateBase(const char* className) : className_(className) {
  // With className "Foo", this logs "Foo::Foo()".
  const std::string name(className_);
  kit::log(name + "::" + name + "()");
}

void ToolDelegateBase::logDestruction() const {
  const std::string name(className_);
  kit::log(name + "::~" + name + "()");
}

void ToolDelegateBase::toolBeginEditing() {
  // No flags are passed at this point, so the live modifier state is read. handleFlagsChanged uses
  // the flags it is given instead.
  optionDown = (kit::modifierFlags() & kit::kOptionKeyMask) != 0;
}

void ToolDelegateBase::handleFlagsChanged(unsigned long long flags) {
  optionDown = (flags & kit::kOptionKeyMask) != 0;
}
