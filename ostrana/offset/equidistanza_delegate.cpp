// The delegate of the offset tool.
#include "ostrana/offset/equidistanza_delegate.h"

EquidistanzaDelegate::EquidistanzaDelegate() : OstranaDelegate("EquidistanzaDelegate") {}

EquidistanzaDelegate::~EquidistanzaDelegate() {
  logDestruction();
}
