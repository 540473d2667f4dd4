// The delegate of the offset tool: the first click picks an object, the second places its offset
// copy on the mouse's side at the preset, measured or typed distance.
#pragma once

#include <memory>

#include "foundation/modifier_tap.h"
#include "foundation/with_panels.h"
#include "host/kit/events.h"
#include "host/sdk/drawing.h"
#include "ostrana/ostrana_delegate.h"
#include "ostrana/panels/equidistanza_view_controller.h"

// Whether the last pick of the hovering mouse found an object of an accepted kind. With none,
// the first click ends the run at once and the commit adds nothing.
extern bool selectedObjOK;

// Whether the offset tool works on objects of host kind `kind`: 2, 4 to 12, 18 and 20.
bool EquidistanzaAccepts(int kind);

class EquidistanzaDelegate
    : public WithPanelAndPopover<EquidistanzaViewController, EquidistanzaViewController,
                                 OstranaDelegate> {
 public:
  EquidistanzaDelegate();
  ~EquidistanzaDelegate() override;

  // host: at the press (0), on every later mouse event (1), once when done (2). Hovering shows
  // the accepted object under the mouse; after the pick, that object and its offset; the commit
  // returns the offset object. Applies the pending Shift and Option taps first.
  PDObjectList createObjects(PDDrawingPhase phase) override;
  // host: after each click and at the release. Two clicks, or one that picked nothing accepted.
  bool isDone() override;
  // host: after every event. The interactive cursor, or the cursor of the current preset.
  void cursorUpdate() override;
  // host: while snapping. The offset side comes from the raw mouse, so no snapping.
  bool allowSnappingToEntryPoints() override;
  // host: whenever the modifier keys change. A Shift tap switches the mode; an Option tap steps
  // the preset (in fixed mode).
  void handleFlagsChanged(unsigned long long flags) override;
  // host: when a run starts. The one-distance handler, titled "Edit - Distance".
  std::shared_ptr<EditHandler> createEditHandler() override;

 private:
  // Applies the taps waiting since the last call: Shift switches the mode; Option steps the
  // preset, and waits in interactive mode until the mode is fixed again.
  void applyTaps();

  ModifierTap shift{kit::kShiftKeyMask};
  ModifierTap option{kit::kOptionKeyMask};
};
