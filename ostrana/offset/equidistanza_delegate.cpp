// The delegate of the offset tool.
#include "ostrana/offset/equidistanza_delegate.h"

EquidistanzaDelegate::EquidistanzaDelegate() : WithPanelAndPopover("EquidistanzaDelegate") {}

EquidistanzaDelegate::~EquidistanzaDelegate() {
  logDestruction();
}
