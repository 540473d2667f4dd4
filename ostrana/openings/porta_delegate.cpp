// The delegate of the door tool.
#include "ostrana/openings/porta_delegate.h"

#include "host/kit/log.h"

PortaDelegate::PortaDelegate() {
  kit::log("PortaDelegate::PortaDelegate()");
}

PortaDelegate::~PortaDelegate() {
  kit::log("PortaDelegate::~PortaDelegate()");
}
