// The delegate of the offset tool.
#include "ostrana/offset/equidistanza_delegate.h"

#include "host/kit/log.h"

EquidistanzaDelegate::EquidistanzaDelegate() {
  kit::log("EquidistanzaDelegate::EquidistanzaDelegate()");
}

EquidistanzaDelegate::~EquidistanzaDelegate() {
  kit::log("EquidistanzaDelegate::~EquidistanzaDelegate()");
}
