// What Ostrana's settings panels share: the tool they were made for, the units they show values
// in, the end-of-editing redraw of their number fields, the keyboard focus and the reload of the
// stored settings each time a panel is shown.
#pragma once

#include <string>

#include "host/kit/notification_center.h"
#include "host/kit/view_controller.h"
#include "host/sdk/units.h"
#include "host/sdk/validating_text_field.h"

class CPDDrawingTool;
namespace kit {
class Bundle;
class Control;
}  // namespace kit

// A panel keeps no setting of its own and passes nothing to its tool: it shows what the
// preferences hold and writes one preference the moment a control sends its action.
class OstranaPanel : public kit::ViewController {
 public:
  ~OstranaPanel() override;

  // The drawing tool the panel was made for; not owned, and asked only for its drawing's units.
  CPDDrawingTool* tool() const { return tool_; }

  // The drawing's effective units at scale 1.0, so that stored real sizes show as real sizes;
  // millimetres when the tool has no drawing.
  PDUnitRecord displayUnits() const;

 protected:
  // initWithNibName:bundle:tool:.
  OstranaPanel(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool);

  // Shows `value` in `field` in the display units, by unit type (kit/unit_text.h).
  void showValue(kit::ValidatingTextField* field, double value, int unitType) const;

  // Calls `handler` of this panel each time the user ends editing `field`. The observation is
  // never removed: the centre forgets it when the panel or the field dies.
  template <class Self>
  void observeEndOfEditing(kit::ValidatingTextField* field,
                           void (Self::*handler)(const kit::Notification&)) {
    if (field == nullptr) {
      return;  // a null object would observe the end of editing of every field
    }
    kit::NotificationCenter::defaultCenter().addObserver(
        static_cast<Self*>(this), handler, kit::NSControlTextDidEndEditingNotification, field);
  }

  // The body of every end-editing handler: the field's value shown again in the drawing's unit
  // format, with the field's own unit type. Stores nothing: the field's action does. A count
  // shows the whole number its action will store.
  void redrawInDisplayUnits(kit::ValidatingTextField* field) const;

  // The body of becomeKeyResponder: `field` takes the keyboard in the view's window; false when
  // the panel has no window or the field refuses.
  bool focusField(kit::ValidatingTextField* field);

 private:
  CPDDrawingTool* tool_;
};

// A panel that shows the stored settings when its nib loads and again every time it is about to
// be shown, so that it also shows what the popovers and the tools changed meanwhile.
class OstranaSettingsPanel : public OstranaPanel {
 public:
  // host: once, after the nib is loaded and connected: the values, then the Tab loop.
  void viewDidLoad() override;
  // host: every time the panel is about to be shown: the values and the Tab loop again.
  void viewWillAppear() override;

  // Fills every control from the preferences.
  virtual void setUpViewDefaults() = 0;

 protected:
  using OstranaPanel::OstranaPanel;

  // Links the number fields into a Tab loop; a panel with one field has none.
  virtual void setUpTabLoop() {}
};

// The rule by which a door panel's second width follows the leaf count: one leaf disables it,
// two enable it, any other count (written elsewhere) leaves it as it was.
void ApplySecondWidthRule(kit::Control* width2, int leafCount);
