// The door tool's settings panel: insertion mode, one or two leaves, the two leaf widths and the
// door kind.
#pragma once

#include <memory>
#include <string>

#include "ostrana/panels/ostrana_panel.h"

namespace kit {
class PopUpButton;
class SegmentedControl;
}  // namespace kit

class PortaViewController : public OstranaSettingsPanel {
 public:
  // The factory: a new panel on the nib "PortaViewController" of the plug-in's bundle; the
  // caller owns it. Called once by the door delegate's panel getter.
  static std::unique_ptr<PortaViewController> controllerForTool(CPDDrawingTool* tool);
  // initWithNibName:bundle:tool:. The tool is not owned.
  PortaViewController(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool);
  ~PortaViewController() override;

  // Outlets, connected by the nib.
  kit::SegmentedControl* interactiveControl = nullptr;   // 0 interactive, 1 fixed width
  kit::SegmentedControl* singleDoubleControl = nullptr;  // segment i is i + 1 leaves
  kit::ValidatingTextField* width1 = nullptr;
  kit::ValidatingTextField* width2 = nullptr;
  kit::PopUpButton* doorType = nullptr;  // item i is door kind i (0 bare opening to 4 sliding)

  // host: once, after the nib is connected: observes the end of editing of both widths.
  void awakeFromNib() override;
  // host: when the host puts the keyboard in the panel: width1 takes it.
  bool becomeKeyResponder() override;
  void setUpViewDefaults() override;

  // host: the controls' actions, each storing its setting at once.
  void interactiveChange(kit::Object* sender);
  void singleDoubleChange(kit::Object* sender);
  void width1Change(kit::Object* sender);
  void width2Change(kit::Object* sender);
  void tipoPortaChange(kit::Object* sender);

  // host: the user ended editing a width: its text again in the drawing's unit format.
  void width1DidEndEditing(const kit::Notification& notification);
  void width2DidEndEditing(const kit::Notification& notification);

  const kit::NibClass& nibClass() const override;

 protected:
  void setUpTabLoop() override;
};
