// The window tool's options popover: every window setting at once, edited in a temporary block
// with a live preview and stored whole when the popover goes away.
#pragma once

#include <memory>
#include <string>

#include "ostrana/popovers/opening_popover.h"
#include "ostrana/settings_blocks.h"

class FinestraPopoverDraw;

// The window settings the popover edits and its preview draws.
extern CFinestraDefaults tmpDefaultsFPopover;
// The drawing of the popover's tool, refreshed whenever the popover is shown or its preview draws.
extern PDDB* thePDDBFPopover;

// A typed leaf count: truncated toward zero, saturating at the int range (NaN gives 0).
int TruncatedLeafCount(double typed);

class FinestraPopoverViewController : public OpeningPopoverViewController {
 public:
  // A new popover on the nib "FinestraPopoverViewController" of the plug-in's bundle.
  static std::unique_ptr<FinestraPopoverViewController> controllerForTool(CPDDrawingTool* tool);
  // initWithNibName:bundle:tool:. Records the tool's drawing.
  FinestraPopoverViewController(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool);
  ~FinestraPopoverViewController() override;

  kit::ValidatingTextField* width = nullptr;
  kit::ValidatingTextField* openingsNbr = nullptr;
  kit::Button* windowWidthZero = nullptr;
  kit::Button* windowWidthNoZero = nullptr;
  kit::ValidatingTextField* windowWidth = nullptr;
  kit::Button* glassWidthZero = nullptr;
  kit::Button* glassWidthNoZero = nullptr;
  kit::ValidatingTextField* glassWidth = nullptr;
  FinestraPopoverDraw* drawingArea = nullptr;

  // host: once after the nib is connected: the end-of-editing observers of the eleven fields.
  void awakeFromNib() override;
  // host: once after loading, and every time the popover is about to be shown.
  void viewDidLoad() override;
  void viewWillAppear() override;

  void copyTmpValues() override;
  void getValues() override;
  void setUpViewDefaults() override;

  // The frame and glass buttons only set a value; they are not a radio group.
  void windowWidthZeroPressed(kit::Object* sender);
  void doorWidthNoZeroPressed(kit::Object* sender);
  void glasseWidthZeroPressed(kit::Object* sender);
  void glasseWidthNoZeroPressed(kit::Object* sender);

  const kit::NibClass& nibClass() const override;

 protected:
  SharedFields sharedFields() override;
  kit::View* preview() const override;

 private:
  void prepare();
  void setThickness(double& field, kit::ValidatingTextField* shown, double value);
};
