// The door tool's settings panel: each control shows and writes one door setting.
#include "ostrana/panels/porta_view_controller.h"

#include "foundation/bundle_access.h"
#include "foundation/key_view_chain.h"
#include "host/kit/pop_up_button.h"
#include "host/kit/segmented_control.h"
#include "host/kit/unit_text.h"
#include "ostrana/settings.h"

// The returned pointer is the panel's only owner; the tool stays unowned.
std::unique_ptr<PortaViewController> PortaViewController::controllerForTool(CPDDrawingTool* tool) {
  return std::make_unique<PortaViewController>("PortaViewController", XTNLBundle(), tool);
}

PortaViewController::PortaViewController(std::string nibName, kit::Bundle* bundle,
                                         CPDDrawingTool* tool)
    : OstranaSettingsPanel(std::move(nibName), bundle, tool) {}

PortaViewController::~PortaViewController() = default;

const kit::NibClass& PortaViewController::nibClass() const {
  using Self = PortaViewController;
  // Built once, on the first call. All five outlets are required, so the nib must connect every
  // one, and each action maps one selector to the member that stores its setting.
  static const kit::NibClass table{
      "PortaViewController",
      &kit::ViewController::viewControllerNibClass(),
      {kit::outlet("interactiveControl", &Self::interactiveControl, /*required=*/true),
       kit::outlet("singleDoubleControl", &Self::singleDoubleControl, /*required=*/true),
       kit::outlet("width1", &Self::width1, /*required=*/true),
       kit::outlet("width2", &Self::width2, /*required=*/true),
       kit::outlet("doorType", &Self::doorType, /*required=*/true)},
      {kit::action("interactiveChange:", &Self::interactiveChange),
       kit::action("singleDoubleChange:", &Self::singleDoubleChange),
       kit::action("width1Change:", &Self::width1Change),
       kit::action("width2Change:", &Self::width2Change),
       kit::action("tipoPortaChange:", &Self::tipoPortaChange)}};
  return table;
}

void PortaViewController::awakeFromNib() {
  OstranaSettingsPanel::awakeFromNib();
  // Only the two widths are observed; the segmented controls and the pop-up have no text to
  // redraw.
  observeEndOfEditing(width1, &PortaViewController::width1DidEndEditing);
  observeEndOfEditing(width2, &PortaViewController::width2DidEndEditing);
}

bool PortaViewController::becomeKeyResponder() {
  return focusField(width1);
}

// Fills each control from the preferences. A stored leaf count n selects segment n - 1, so 1 leaf
// gives segment 0 and 2 leaves give segment 1.
void PortaViewController::setUpViewDefaults() {
  interactiveControl->setSelectedSegment(GetTipoInserimento());
  // In a wider type: the stored count minus one overflows 32 bits at the type's minimum.
  singleDoubleControl->setSelectedSegment(static_cast<long>(GetNumAnte()) - 1);
  showValue(width1, GetLarghezza1(), kit::kUnitTypeLength);
  showValue(width2, GetLarghezza2(), kit::kUnitTypeLength);
  doorType->selectItemAtIndex(GetTipoPorta());
  // Runs after width2 is filled, so the field shows its stored width even when one leaf disables
  // it. A count other than 1 or 2 leaves its enabled state unchanged.
  ApplySecondWidthRule(width2, GetNumAnte());
}

void PortaViewController::setUpTabLoop() {
  // Repeating width1 at the end closes the Tab loop between the two widths.
  ImpostaOrdineDiEditazione({width1, width2, width1});
}

void PortaViewController::interactiveChange(kit::Object*) {
  SetTipoInserimento(static_cast<int>(interactiveControl->selectedSegment()));
}

void PortaViewController::singleDoubleChange(kit::Object*) {
  // Segment 0 stores 1 leaf and segment 1 stores 2. The rule then reads the count back from the
  // preferences, so width2 follows the stored value.
  SetNumAnte(static_cast<int>(singleDoubleControl->selectedSegment()) + 1);
  ApplySecondWidthRule(width2, GetNumAnte());
}

void PortaViewController::width1Change(kit::Object*) {
  SetLarghezza1(width1->unitValue());
}

void PortaViewController::width2Change(kit::Object*) {
  SetLarghezza2(width2->unitValue());
}

void PortaViewController::tipoPortaChange(kit::Object*) {
  // The selected item's index is stored directly as the door kind.
  SetTipoPorta(static_cast<int>(doorType->indexOfSelectedItem()));
}

// Both handlers only rewrite the text in display units; the width actions have already stored the
// values.
void PortaViewController::width1DidEndEditing(const kit::Notification&) {
  redrawInDisplayUnits(width1);
}

void PortaViewController::width2DidEndEditing(const kit::Notification&) {
  redrawInDisplayUnits(width2);
}
