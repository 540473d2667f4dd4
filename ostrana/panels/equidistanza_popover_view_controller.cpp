// The offset tool's fill-once popover class.
#include "ostrana/panels/equidistanza_popover_view_controller.h"

#include "foundation/bundle_access.h"

// Makes a popover on the nib of the same name in XTNLBundle(). The returned pointer is its only
// owner, and the tool is passed on without being owned.
std::unique_ptr<EquidistanzaPopoverViewController>
EquidistanzaPopoverViewController::controllerForTool(CPDDrawingTool* tool) {
  return std::make_unique<EquidistanzaPopoverViewController>("EquidistanzaPopoverViewController",
                                                             XTNLBundle(), tool);
}

EquidistanzaPopoverViewController::EquidistanzaPopoverViewController(std::string nibName,
                                                                     kit::Bundle* bundle,
                                                                     CPDDrawingTool* tool)
    : EquidistanzaControls(std::move(nibName), bundle, tool) {}

EquidistanzaPopoverViewController::~EquidistanzaPopoverViewController() = default;

// The table is built on the first call and shared by every instance. controlsNibClass supplies the
// shared controls' outlets and actions under this class name.
const kit::NibClass& EquidistanzaPopoverViewController::nibClass() const {
  static const kit::NibClass table = controlsNibClass("EquidistanzaPopoverViewController");
  return table;
}

void EquidistanzaPopoverViewController::viewDidLoad() {
  EquidistanzaControls::viewDidLoad();
  // This runs once per load, and there is no viewWillAppear reload, so later showings keep the
  // values read here.
  showSettings();
}
