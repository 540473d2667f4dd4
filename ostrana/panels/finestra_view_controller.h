// The window tool's settings panel: insertion mode, window width and leaf count.
#pragma once

#include <memory>
#include <string>

#include "ostrana/panels/ostrana_panel.h"

namespace kit {
class SegmentedControl;
}

class FinestraViewController : public OstranaSettingsPanel {
 public:
  // The factory: a new panel on the nib "FinestraViewController" of the plug-in's bundle; the
  // caller owns it. Called once by the window delegate's panel getter.
  static std::unique_ptr<FinestraViewController> controllerForTool(CPDDrawingTool* tool);
  // initWithNibName:bundle:tool:. The tool is not owned.
  FinestraViewController(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool);
  ~FinestraViewController() override;

  // Outlets, connected by the nib.
  kit::SegmentedControl* interactiveControl = nullptr;  // 0 interactive, 1 fixed width
  kit::ValidatingTextField* width = nullptr;
  kit::ValidatingTextField* openingNbr = nullptr;  // the leaf count

  // host: once, after the nib is connected: observes the end of editing of both fields.
  void awakeFromNib() override;
  // host: when the host puts the keyboard in the panel: width takes it.
  bool becomeKeyResponder() override;
  void setUpViewDefaults() override;

  // host: the controls' actions, each storing its setting at once.
  void interactiveChange(kit::Object* sender);
  void widthChange(kit::Object* sender);
  // Stores the typed count truncated toward zero (2.7 gives 2, -1.5 gives -1), saturated at the
  // integer's limits; NaN gives 0.
  void openingNbrChange(kit::Object* sender);

  // host: the user ended editing a field: its text again in the drawing's unit format.
  void widthDidEndEditing(const kit::Notification& notification);
  void openingNbrDidEndEditing(const kit::Notification& notification);

  const kit::NibClass& nibClass() const override;

 protected:
  void setUpTabLoop() override;
};
