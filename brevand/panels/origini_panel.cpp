// The origins tool's settings panel: marker opacity slider with its mirror field, pen width
// pop-up and the shared guide checkbox.
#include "brevand/panels/origini_panel.h"

#include "brevand/settings.h"
#include "foundation/bundle_access.h"
#include "foundation/integer_conversion.h"
#include "host/kit/button.h"
#include "host/kit/pop_up_button.h"
#include "host/kit/slider.h"
#include "host/kit/text_field.h"

std::unique_ptr<OriginiViewController> OriginiViewController::controllerForTool(
    CPDDrawingTool* tool) {
  return std::make_unique<OriginiViewController>("OriginiView", XTNLBundle(), tool);
}

OriginiViewController::OriginiViewController(std::string nibName, kit::Bundle* bundle,
                                             CPDDrawingTool* tool)
    : kit::ViewController(std::move(nibName), bundle), tool_(tool) {}

OriginiViewController::~OriginiViewController() = default;

const kit::NibClass& OriginiViewController::nibClass() const {
  using Self = OriginiViewController;
  static const kit::NibClass table{
      "OriginiViewController",
      &kit::ViewController::viewControllerNibClass(),
      {kit::outlet("trasparenzaSlider", &Self::trasparenzaSlider, /*required=*/true),
       kit::outlet("trasparenzaValue", &Self::trasparenzaValue, /*required=*/true),
       kit::outlet("guideVisibiliBtn", &Self::guideVisibiliBtn, /*required=*/true),
       kit::outlet("menuLineWidth", &Self::menuLineWidth, /*required=*/true)},
      {kit::action("sliderChange:", &Self::sliderChange),
       kit::action("btnLineVisibleChange:", &Self::btnLineVisibleChange),
       kit::action("menuChange:", &Self::menuChange)}};
  return table;
}

void OriginiViewController::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  loadValues();
}

void OriginiViewController::viewWillAppear() {
  kit::ViewController::viewWillAppear();
  loadValues();
}

void OriginiViewController::loadValues() {
  const double percent = GetTransparentBaseLineValue() * 100.0;
  // Saturated: the stored opacity comes from a user-editable store and may be anything.
  trasparenzaValue->setIntValue(TruncateToInt32(percent));
  trasparenzaSlider->setFloatValue(static_cast<float>(percent));
  guideVisibiliBtn->setIntValue(GetGuideVisibili() ? 1 : 0);
  // In a wider type: the stored width minus one overflows 32 bits at the type's minimum.
  menuLineWidth->selectItemAtIndex(static_cast<long>(GetSpessoreLineeBase()) - 1);
}

void OriginiViewController::sliderChange(kit::Object*) {
  const double value = trasparenzaSlider->doubleValue();
  trasparenzaValue->setIntValue(TruncateToInt32(value));
  SetTransparentBaseLineValue(value / 100.0);
}

void OriginiViewController::btnLineVisibleChange(kit::Object*) {
  SetGuideVisibili(guideVisibiliBtn->integerValue() != 0);
}

void OriginiViewController::menuChange(kit::Object*) {
  SetSpessoreLineeBase(
      TruncateToInt32(static_cast<double>(menuLineWidth->indexOfSelectedItem()) + 1));
}
