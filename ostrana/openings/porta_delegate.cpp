// The delegate of the door tool.
#include "ostrana/openings/porta_delegate.h"

PortaDelegate::PortaDelegate() : OstranaDelegate("PortaDelegate") {}

PortaDelegate::~PortaDelegate() {
  logDestruction();
}
