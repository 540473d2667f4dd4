// The delegate of the door tool.
#include "ostrana/openings/porta_delegate.h"

PortaDelegate::PortaDelegate() : WithPopover("PortaDelegate") {}

PortaDelegate::~PortaDelegate() {
  logDestruction();
}
