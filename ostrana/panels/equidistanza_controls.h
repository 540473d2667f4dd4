// The controls of the offset tool's panels, shared by the panel that the tool shows twice
// (settings area and popover) and the popover class that nothing makes: mode, preset menu, the
// preset's distance and the three switches.
#pragma once

#include <string>

#include "ostrana/panels/ostrana_panel.h"

namespace kit {
class Button;
class PopUpButton;
class SegmentedControl;
}  // namespace kit

// `Base`: OstranaSettingsPanel for a panel that reloads each time it is shown, OstranaPanel for
// one that fills its controls once.
template <class Base>
class EquidistanzaControls : public Base {
 public:
  ~EquidistanzaControls() override;

  // Outlets, connected by the nib.
  kit::SegmentedControl* interattivo = nullptr;  // 0 distance from the mouse, 1 from the preset
  kit::PopUpButton* distMenu = nullptr;          // item i is preset slot i (0 to 3)
  kit::ValidatingTextField* distance = nullptr;  // the current preset's distance
  kit::Button* smoothBtn = nullptr;
  kit::Button* trimBtn = nullptr;
  kit::Button* convertToPolyChk = nullptr;

  // host: once, after the nib is connected: observes the end of editing of the distance.
  void awakeFromNib() override;
  // host: when the host puts the keyboard in the panel: the distance takes it.
  bool becomeKeyResponder() override;

  // host: the controls' actions, each storing its setting at once.
  void interattivoChange(kit::Object* sender);
  // Makes the chosen item's slot current and shows its distance.
  void distMenuChange(kit::Object* sender);
  // Stores the typed distance in the current preset slot.
  void distanceChange(kit::Object* sender);
  void smoothChange(kit::Object* sender);
  void trimChange(kit::Object* sender);
  void convertToPolyChange(kit::Object* sender);

  // host: the user ended editing the distance: its text again in the drawing's unit format.
  void distanceDidEndEditing(const kit::Notification& notification);

 protected:
  using Base::Base;

  // Fills every control from the preferences.
  void showSettings();

  // The nib table of a class of these controls: the outlets and actions above.
  static kit::NibClass controlsNibClass(std::string className);
};
