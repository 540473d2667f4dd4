// Tool 01, the origins tool: two drags set the plan base line and then the elevation base line; a
// quick Shift tap switches which one the next drag sets; with Option held one click drops both
// stored base lines into the drawing.
#pragma once

#include "brevand/tools/brevand_tool.h"
#include "foundation/modifier_tap.h"
#include "foundation/tool_delegate_base.h"
#include "host/kit/events.h"

class OriginiDelegate final : public BrevandToolDelegate<1, ToolDelegateBase> {
 public:
  // host: at the press (0), on every later mouse event (1), once when done (2). Phase 0 shows the
  // stored markers, phase 1 the marker of the base line being dragged; phase 2 stores that base
  // line and adds nothing, or with Option returns the two stored markers in their real form.
  PDObjectList createObjects(PDDrawingPhase phase) override;
  // host: after each click and at the release. One click while Option is held, else two.
  bool isDone() override;
  // host: after every event. The drop cursor while Option is held, else the cursor of the base
  // line that the next drag sets.
  void cursorUpdate() override;
  // host: whenever the modifier keys change. Tracks Option, and Shift for the tap.
  void handleFlagsChanged(unsigned long long flags) override;

 private:
  // The stored base lines in their real form, for the host to add; a marker that is not finite
  // is left out, with one log line for the drop.
  static PDObjectList drop(PDDB* db, double zoom);
  // Stores the dragged base line and turns to the other one.
  static PDObjectList commit(const PDTPoint<double>& p0, double angle);

  // Shift: held, it frees the dragged point; tapped, it switches the base line.
  ModifierTap shift{kit::kShiftKeyMask};
};
