// The delegate of the door tool.
#include "ostrana/openings/porta_delegate.h"

#include "ostrana/edit_handlers.h"
#include "ostrana/openings/opening_kinds.h"

// The run starts on a default door block; each createObjects, isDone and cursorUpdate call reloads
// the block from the settings through Load.
PortaDelegate::PortaDelegate() : WithPanelAndPopover("PortaDelegate"), flow_(MakePortaKind()) {}

PortaDelegate::~PortaDelegate() {
  logDestruction();
}

// The run forgets its picked walls before the base delegate's own begin-editing handling.
void PortaDelegate::toolBeginEditing() {
  flow_.toolBeginEditing();
  OstranaDelegate::toolBeginEditing();
}

std::shared_ptr<EditHandler> PortaDelegate::createEditHandler() {
  return MakeDistanceEditHandler<DistEditHandler>(this);
}

// Each host call goes to the one OpeningTool with this delegate's tool.
PDObjectList PortaDelegate::createObjects(PDDrawingPhase phase) {
  return flow_.createObjects(tool, phase);
}

bool PortaDelegate::isDone() {
  return flow_.isDone(tool);
}

void PortaDelegate::cursorUpdate() {
  flow_.cursorUpdate(tool);
}
