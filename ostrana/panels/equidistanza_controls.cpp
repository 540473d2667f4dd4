// The offset tool's panel controls: each shows and writes one offset setting.
#include "ostrana/panels/equidistanza_controls.h"

#include "foundation/integer_conversion.h"
#include "host/kit/button.h"
#include "host/kit/pop_up_button.h"
#include "host/kit/segmented_control.h"
#include "host/kit/unit_text.h"
#include "ostrana/settings.h"

template <class Base>
EquidistanzaControls<Base>::~EquidistanzaControls() = default;

template <class Base>
kit::NibClass EquidistanzaControls<Base>::controlsNibClass(std::string className) {
  using Self = EquidistanzaControls<Base>;
  // Each of the six outlets is marked required, and each action selector is bound to the member
  // handler of the same name.
  return kit::NibClass{std::move(className),
                       &kit::ViewController::viewControllerNibClass(),
                       {kit::outlet("interattivo", &Self::interattivo, /*required=*/true),
                        kit::outlet("distMenu", &Self::distMenu, /*required=*/true),
                        kit::outlet("distance", &Self::distance, /*required=*/true),
                        kit::outlet("smoothBtn", &Self::smoothBtn, /*required=*/true),
                        kit::outlet("trimBtn", &Self::trimBtn, /*required=*/true),
                        kit::outlet("convertToPolyChk", &Self::convertToPolyChk,
                                    /*required=*/true)},
                       {kit::action("interattivoChange:", &Self::interattivoChange),
                        kit::action("distMenuChange:", &Self::distMenuChange),
                        kit::action("distanceChange:", &Self::distanceChange),
                        kit::action("smoothChange:", &Self::smoothChange),
                        kit::action("trimChange:", &Self::trimChange),
                        kit::action("convertToPolyChange:", &Self::convertToPolyChange)}};
}

template <class Base>
void EquidistanzaControls<Base>::awakeFromNib() {
  // The base wakes first; then the distance field's end of editing is routed to
  // distanceDidEndEditing.
  Base::awakeFromNib();
  this->observeEndOfEditing(distance, &EquidistanzaControls::distanceDidEndEditing);
}

template <class Base>
bool EquidistanzaControls<Base>::becomeKeyResponder() {
  return this->focusField(distance);
}

template <class Base>
void EquidistanzaControls<Base>::showSettings() {
  // Segment 0 is the mouse mode, so a true interactive setting selects it and false selects
  // segment 1.
  interattivo->setSelectedSegment(GetInterattiva() ? 0 : 1);
  distMenu->selectItemAtIndex(GetCurDistIndex());
  // The field shows the distance of the slot current in the settings, as a length in the drawing's
  // units.
  this->showValue(distance, GetDistanza(GetCurDistIndex()), kit::kUnitTypeLength);
  smoothBtn->setState(GetSmussa() ? kit::Button::On : kit::Button::Off);
  trimBtn->setState(GetDeleteIntersezioni() ? kit::Button::On : kit::Button::Off);
  convertToPolyChk->setState(GetConvertiInPoligoni() ? kit::Button::On : kit::Button::Off);
}

template <class Base>
void EquidistanzaControls<Base>::interattivoChange(kit::Object*) {
  SetInterattiva(interattivo->selectedSegment() == 0);
}

template <class Base>
void EquidistanzaControls<Base>::distMenuChange(kit::Object*) {
  // The menu index is narrowed to a short for the slot setting; for items 0 to 3 it passes
  // unchanged, so item 2 makes slot 2 current and the field then shows slot 2's distance.
  const short index = TruncateToInt16Bits(static_cast<double>(distMenu->indexOfSelectedItem()));
  SetCurDistIndex(index);
  this->showValue(distance, GetDistanza(index), kit::kUnitTypeLength);
}

template <class Base>
void EquidistanzaControls<Base>::distanceChange(kit::Object*) {
  // The value goes to the slot current when typing ends; picking another item later shows that
  // item's distance and leaves this one stored.
  SetDistanza(GetCurDistIndex(), distance->unitValue());
}

template <class Base>
void EquidistanzaControls<Base>::smoothChange(kit::Object*) {
  // Any state other than Off turns the setting on.
  SetSmussa(smoothBtn->state() != kit::Button::Off);
}

template <class Base>
void EquidistanzaControls<Base>::trimChange(kit::Object*) {
  SetDeleteIntersezioni(trimBtn->state() != kit::Button::Off);
}

template <class Base>
void EquidistanzaControls<Base>::convertToPolyChange(kit::Object*) {
  SetConvertiInPoligoni(convertToPolyChk->state() != kit::Button::Off);
}

template <class Base>
void EquidistanzaControls<Base>::distanceDidEndEditing(const kit::Notification&) {
  // Only the text is redrawn; the value was already stored by distanceChange.
  this->redrawInDisplayUnits(distance);
}

// The two kinds of panel these controls serve.
template class EquidistanzaControls<OstranaSettingsPanel>;
// The member definitions exist only in this file, so these two bases are the only ones other files
// can use.
template class EquidistanzaControls<OstranaPanel>;
