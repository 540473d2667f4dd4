// The offset tool's settings panel; the tool shows a second instance of it as its popover.
#pragma once

#include <memory>
#include <string>

#include "ostrana/panels/equidistanza_controls.h"

class EquidistanzaViewController : public EquidistanzaControls<OstranaSettingsPanel> {
 public:
  // The factory: a new panel on the nib "EquidistanzaViewController" of the plug-in's bundle;
  // the caller owns it. Called once for the panel and once for the popover by the offset
  // delegate's getters.
  static std::unique_ptr<EquidistanzaViewController> controllerForTool(CPDDrawingTool* tool);
  // initWithNibName:bundle:tool:. The tool is not owned.
  EquidistanzaViewController(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool);
  ~EquidistanzaViewController() override;

  void setUpViewDefaults() override;

  const kit::NibClass& nibClass() const override;
};
