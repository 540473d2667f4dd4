// The delegate of the window tool.
#include "ostrana/openings/finestra_delegate.h"

#include "host/kit/log.h"

FinestraDelegate::FinestraDelegate() {
  kit::log("FinestraDelegate::FinestraDelegate()");
}

FinestraDelegate::~FinestraDelegate() {
  kit::log("FinestraDelegate::~FinestraDelegate()");
}
