// A popover class for the offset tool that fills its controls once, when its nib loads. Nothing
// makes one: the tool's popover is a second EquidistanzaViewController.
#pragma once

#include <memory>
#include <string>

#include "ostrana/panels/equidistanza_controls.h"

class EquidistanzaPopoverViewController : public EquidistanzaControls<OstranaPanel> {
 public:
  // The factory: a new popover on the nib "EquidistanzaPopoverViewController" of the plug-in's
  // bundle; the caller owns it.
  static std::unique_ptr<EquidistanzaPopoverViewController> controllerForTool(CPDDrawingTool* tool);
  // initWithNibName:bundle:tool:. The tool is not owned.
  EquidistanzaPopoverViewController(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool);
  ~EquidistanzaPopoverViewController() override;

  // host: once, after the nib is loaded: the values as the preferences hold them then. Later
  // showings do not reload them.
  void viewDidLoad() override;

  const kit::NibClass& nibClass() const override;
};
