// The delegate of the window tool.
#include "ostrana/openings/finestra_delegate.h"

FinestraDelegate::FinestraDelegate() : WithPopover("FinestraDelegate") {}

FinestraDelegate::~FinestraDelegate() {
  logDestruction();
}
