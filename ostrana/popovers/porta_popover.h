// The door tool's options popover: every door setting at once, edited in a temporary block with a
// live preview and stored whole when the popover goes away.
#pragma once

#include <memory>
#include <string>

#include "ostrana/popovers/opening_popover.h"
#include "ostrana/settings_blocks.h"

class PortaPopoverDraw;

// The door settings the popover edits and its preview draws.
extern CPortaDefaults tmpDefaultsPopover;
// The drawing of the popover's tool, refreshed whenever the popover is shown or its preview draws.
extern PDDB* thePDDBPopover;

class PortaPopoverViewController : public OpeningPopoverViewController {
 public:
  // A new popover on the nib "PortaPopoverViewController" of the plug-in's bundle.
  static std::unique_ptr<PortaPopoverViewController> controllerForTool(CPDDrawingTool* tool);
  // initWithNibName:bundle:tool:. Records the tool's drawing.
  PortaPopoverViewController(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool);
  ~PortaPopoverViewController() override;

  kit::Button* typeForo = nullptr;
  kit::Button* typeNormale = nullptr;
  kit::Button* typeLibro = nullptr;
  kit::Button* typeScomparsa = nullptr;
  kit::Button* typeScorrimento = nullptr;
  kit::Button* oneOpening = nullptr;
  kit::Button* twoOpening = nullptr;
  kit::ValidatingTextField* widthDoor1 = nullptr;
  kit::ValidatingTextField* widthDoor2 = nullptr;
  kit::Button* doorWidthZero = nullptr;
  kit::Button* doorWidthNoZero = nullptr;
  kit::ValidatingTextField* doorWidth = nullptr;
  kit::Button* angleNoArc = nullptr;
  kit::Button* angleYesArc = nullptr;
  kit::SegmentedControl* angle0_45 = nullptr;
  kit::ValidatingTextField* angleDoor = nullptr;
  PortaPopoverDraw* drawingArea = nullptr;
  kit::Box* typeBox = nullptr;  // frames only

  // host: once after the nib is connected: the end-of-editing observers of the eleven fields.
  void awakeFromNib() override;
  // host: once after loading, and every time the popover is about to be shown.
  void viewDidLoad() override;
  void viewWillAppear() override;

  void copyTmpValues() override;
  void getValues() override;
  void setUpViewDefaults() override;

  void setTypeBtnOn(int value);
  void setNumeroAnte(int value);
  void setTipoSpessorePorta(int value);
  void setTipoArco(int value);

  void typeForoPressed(kit::Object* sender);
  void typeNormalePressed(kit::Object* sender);
  void typeLibroPressed(kit::Object* sender);
  void typeScomparsaPressed(kit::Object* sender);
  void typeScorrimentoPressed(kit::Object* sender);
  void aperturaSingolaPressed(kit::Object* sender);
  void aperturaDoppiaPressed(kit::Object* sender);
  void doorWidthZeroPressed(kit::Object* sender);
  void doorWidthNoZeroPressed(kit::Object* sender);
  void angleNoArcPressed(kit::Object* sender);
  void angleYesArcPressed(kit::Object* sender);
  // Sets the opening angle to the selected preset: 0, 45 or 90 degrees.
  void angle0_45Pressed(kit::Object* sender);

  const kit::NibClass& nibClass() const override;

 protected:
  SharedFields sharedFields() override;
  kit::View* preview() const override;

 private:
  void prepare();
};
