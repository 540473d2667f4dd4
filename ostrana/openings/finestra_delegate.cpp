// The delegate of the window tool.
#include "ostrana/openings/finestra_delegate.h"

FinestraDelegate::FinestraDelegate() : OstranaDelegate("FinestraDelegate") {}

FinestraDelegate::~FinestraDelegate() {
  logDestruction();
}
