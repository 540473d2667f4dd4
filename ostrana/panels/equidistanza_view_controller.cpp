// The offset tool's settings panel, reloaded from the preferences each time it is shown.
#include "ostrana/panels/equidistanza_view_controller.h"

#include "foundation/bundle_access.h"

// Same as the popover's factory, but on the "EquidistanzaViewController" nib. The caller owns the
// result and the tool is not owned.
std::unique_ptr<EquidistanzaViewController> EquidistanzaViewController::controllerForTool(
    CPDDrawingTool* tool) {
  return std::make_unique<EquidistanzaViewController>("EquidistanzaViewController", XTNLBundle(),
                                                      tool);
}

EquidistanzaViewController::EquidistanzaViewController(std::string nibName, kit::Bundle* bundle,
                                                       CPDDrawingTool* tool)
    : EquidistanzaControls(std::move(nibName), bundle, tool) {}

EquidistanzaViewController::~EquidistanzaViewController() = default;

const kit::NibClass& EquidistanzaViewController::nibClass() const {
  static const kit::NibClass table = controlsNibClass("EquidistanzaViewController");
  return table;
}

// OstranaSettingsPanel calls this from viewDidLoad and again from every viewWillAppear, so
// showSettings refills the controls from the preferences on each showing.
void EquidistanzaViewController::setUpViewDefaults() {
  showSettings();
}
