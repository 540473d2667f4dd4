// The delegate of the window tool.
#include "ostrana/openings/finestra_delegate.h"

#include "ostrana/edit_handlers.h"
#include "ostrana/openings/opening_kinds.h"

FinestraDelegate::FinestraDelegate()
    : WithPanelAndPopover("FinestraDelegate"), flow_(MakeFinestraKind()) {}

// Logs the destruction first, while the panel and popover bases still exist, since they are
// destroyed only after this body.
FinestraDelegate::~FinestraDelegate() {
  logDestruction();
}

// The flow's own start-of-opening handling runs before the shared delegate's.
void FinestraDelegate::toolBeginEditing() {
  flow_.toolBeginEditing();
  OstranaDelegate::toolBeginEditing();
}

std::shared_ptr<EditHandler> FinestraDelegate::createEditHandler() {
  return MakeDistanceEditHandler<DistEditHandler>(this);
}

// Each drawing phase goes to the flow together with the host's tool.
PDObjectList FinestraDelegate::createObjects(PDDrawingPhase phase) {
  return flow_.createObjects(tool, phase);
}

bool FinestraDelegate::isDone() {
  return flow_.isDone(tool);
}

void FinestraDelegate::cursorUpdate() {
  flow_.cursorUpdate(tool);
}
