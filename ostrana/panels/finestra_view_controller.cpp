// The window tool's settings panel: each control shows and writes one window setting.
#include "ostrana/panels/finestra_view_controller.h"

#include "foundation/bundle_access.h"
#include "foundation/integer_conversion.h"
#include "foundation/key_view_chain.h"
#include "host/kit/segmented_control.h"
#include "host/kit/unit_text.h"
#include "ostrana/settings.h"

// The returned pointer is the panel's only owner; the tool stays unowned.
std::unique_ptr<FinestraViewController> FinestraViewController::controllerForTool(
    CPDDrawingTool* tool) {
  return std::make_unique<FinestraViewController>("FinestraViewController", XTNLBundle(), tool);
}

FinestraViewController::FinestraViewController(std::string nibName, kit::Bundle* bundle,
                                               CPDDrawingTool* tool)
    : OstranaSettingsPanel(std::move(nibName), bundle, tool) {}

FinestraViewController::~FinestraViewController() = default;

const kit::NibClass& FinestraViewController::nibClass() const {
  using Self = FinestraViewController;
  // Built once, on the first call. All three outlets are required, so the nib must connect each
  // one, and the three actions map the nib's selectors to the members below.
  static const kit::NibClass table{
      "FinestraViewController",
      &kit::ViewController::viewControllerNibClass(),
      {kit::outlet("interactiveControl", &Self::interactiveControl, /*required=*/true),
       kit::outlet("width", &Self::width, /*required=*/true),
       kit::outlet("openingNbr", &Self::openingNbr, /*required=*/true)},
      {kit::action("interactiveChange:", &Self::interactiveChange),
       kit::action("widthChange:", &Self::widthChange),
       kit::action("openingNbrChange:", &Self::openingNbrChange)}};
  return table;
}

void FinestraViewController::awakeFromNib() {
  // The base runs first. observeEndOfEditing skips a null field, so only connected fields get an
  // observer.
  OstranaSettingsPanel::awakeFromNib();
  observeEndOfEditing(width, &FinestraViewController::widthDidEndEditing);
  observeEndOfEditing(openingNbr, &FinestraViewController::openingNbrDidEndEditing);
}

bool FinestraViewController::becomeKeyResponder() {
  return focusField(width);
}

void FinestraViewController::setUpViewDefaults() {
  // The stored insertion mode is used directly as the segment index.
  interactiveControl->setSelectedSegment(GetTipoInserimentoF());
  showValue(width, GetLarghezzaF(), kit::kUnitTypeLength);
  showValue(openingNbr, GetNumAnteF(), kit::kUnitTypeCount);
}

void FinestraViewController::setUpTabLoop() {
  // Repeating width at the end closes the Tab loop, so Tab from openingNbr returns to width.
  ImpostaOrdineDiEditazione({width, openingNbr, width});
}

void FinestraViewController::interactiveChange(kit::Object*) {
  // The segment index is narrowed to int before it is stored.
  SetTipoInserimentoF(static_cast<int>(interactiveControl->selectedSegment()));
}

void FinestraViewController::widthChange(kit::Object*) {
  SetLarghezzaF(width->unitValue());
}

void FinestraViewController::openingNbrChange(kit::Object*) {
  // Typing 3.9 stores 3. The end-of-editing redraw then shows 3, because redrawInDisplayUnits
  // truncates counts the same way.
  SetNumAnteF(TruncateToInt32(openingNbr->unitValue()));
}

// This only rewrites the text; widthChange has already stored the value.
void FinestraViewController::widthDidEndEditing(const kit::Notification&) {
  redrawInDisplayUnits(width);
}

// The field's unit type is a count, so the redraw shows the whole number that openingNbrChange
// stores.
void FinestraViewController::openingNbrDidEndEditing(const kit::Notification&) {
  redrawInDisplayUnits(openingNbr);
}
