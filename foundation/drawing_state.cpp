// Drawing settings copied between drawings, and new drawings.
#include "foundation/drawing_state.h"

#include <vector>

#include "host/sdk/drawing.h"

void CloneDrawingState(PDDB* source, PDDB* target) {
  if (source == nullptr || target == nullptr || source == target) {
    return;
  }
  target->SetEffectiveUnits(source->EffectiveUnits());
  target->SetGridSnap(source->GridSnap());
  target->SetZoom(source->Zoom());
  target->SetVerticalAxisFlipped(source->VerticalAxisFlipped());
}

PDDB* CreateNewDrawingWindow() {
  // Drawing documents stay open until the host quits; kept reachable so leak checkers agree.
  static auto* documents = new std::vector<PDDB*>();
  documents->push_back(new PDDB());
  SetActiveDrawingWindow(documents->back());
  return ActiveDrawingWindow();
}
