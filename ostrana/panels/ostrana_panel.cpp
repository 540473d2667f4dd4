// The shared behaviour of Ostrana's settings panels: display units, end-of-editing redraw,
// keyboard focus, reload on showing and the second width's enabling rule.
#include "ostrana/panels/ostrana_panel.h"

#include "foundation/integer_conversion.h"
#include "host/kit/control.h"
#include "host/kit/unit_text.h"
#include "host/kit/view.h"
#include "host/kit/window.h"
#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"

OstranaPanel::OstranaPanel(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool)
    : kit::ViewController(std::move(nibName), bundle), tool_(tool) {}

OstranaPanel::~OstranaPanel() = default;

PDUnitRecord OstranaPanel::displayUnits() const {
  const PDDB* db = tool_ != nullptr ? tool_->db() : nullptr;
  PDUnitRecord units = db != nullptr ? db->EffectiveUnits() : PDUnitRecord();
  units.SetScale(1.0);
  return units;
}

void OstranaPanel::showValue(kit::ValidatingTextField* field, double value, int unitType) const {
  if (field != nullptr) {
    field->setUnitValue(value, displayUnits(), unitType);
  }
}

void OstranaPanel::redrawInDisplayUnits(kit::ValidatingTextField* field) const {
  if (field == nullptr) {
    return;
  }
  const int unitType = field->unitType();
  double value = field->unitValue();
  if (unitType == kit::kUnitTypeCount) {
    // The count the action stores, saturated first: a plain conversion of a huge value is
    // undefined. Showing 2.7 while 2 is stored would tell the user the wrong count.
    value = TruncateToInt32(value);
  }
  showValue(field, value, unitType);
}

bool OstranaPanel::focusField(kit::ValidatingTextField* field) {
  kit::View* root = view();
  kit::Window* window = root != nullptr ? root->window() : nullptr;
  return window != nullptr && field != nullptr && window->makeFirstResponder(field);
}

void OstranaSettingsPanel::viewDidLoad() {
  OstranaPanel::viewDidLoad();
  setUpViewDefaults();
  setUpTabLoop();
}

void OstranaSettingsPanel::viewWillAppear() {
  setUpViewDefaults();
  setUpTabLoop();
}

void ApplySecondWidthRule(kit::Control* width2, int leafCount) {
  if (width2 == nullptr) {
    return;
  }
  if (leafCount == 1) {
    width2->setEnabled(false);
  } else if (leafCount == 2) {
    width2->setEnabled(true);
  }
}
