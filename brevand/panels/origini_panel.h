// The origins tool's settings panel: the look of the base-line markers (opacity and pen width)
// and the guide switch shared by every Brevand tool.
#pragma once

#include <memory>
#include <string>

#include "host/kit/view_controller.h"

class CPDDrawingTool;
namespace kit {
class Bundle;
class Button;
class PopUpButton;
class Slider;
class TextField;
}  // namespace kit

class OriginiViewController : public kit::ViewController {
 public:
  // The factory: a new panel on the nib "OriginiView" of the plug-in's bundle; the caller owns
  // it. Called by the delegate's panel getters.
  static std::unique_ptr<OriginiViewController> controllerForTool(CPDDrawingTool* tool);
  // initWithNibName:bundle:tool:. The tool is not owned.
  OriginiViewController(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool);
  ~OriginiViewController() override;

  CPDDrawingTool* tool() const { return tool_; }

  // Outlets, connected by the nib.
  kit::Slider* trasparenzaSlider = nullptr;    // the opacity as a percentage, 0 to 100
  kit::TextField* trasparenzaValue = nullptr;  // mirrors the slider; no action of its own
  kit::Button* guideVisibiliBtn = nullptr;
  kit::PopUpButton* menuLineWidth = nullptr;  // item i is the pen width i + 1

  // host: once after the nib is loaded, and every time the panel is about to be shown.
  void viewDidLoad() override;
  void viewWillAppear() override;

  // host: sliderChange: stores the opacity (the slider's percentage / 100).
  void sliderChange(kit::Object* sender);
  // host: btnLineVisibleChange: switches the guides of every Brevand tool.
  void btnLineVisibleChange(kit::Object* sender);
  // host: menuChange: stores the pen width of the chosen item.
  void menuChange(kit::Object* sender);

  const kit::NibClass& nibClass() const override;

 private:
  void loadValues();

  CPDDrawingTool* tool_;
};
