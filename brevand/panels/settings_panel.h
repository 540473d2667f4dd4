// The behaviour every Brevand drawing tool's settings panel shares, driven by the panel's table:
// loading the settings into the controls, the Tab loop, the end of editing and the actions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "brevand/panels/panel_table.h"
#include "foundation/bundle_access.h"
#include "host/kit/view_controller.h"
#include "host/sdk/units.h"

class CPDDrawingTool;
namespace kit {
class Bundle;
class Button;
class PopUpButton;
class ValidatingTextField;
}  // namespace kit

// A panel shows the settings as the preference store holds them, in the drawing's units at
// scale 1.0, and writes one setting the moment a control sends its action. It keeps no copy of
// any setting and passes nothing to the tool: the tool reads the store on every call.
class BrevandSettingsPanel : public kit::ViewController {
 public:
  // initWithNibName:bundle:tool:. The tool is not owned; it is only asked for its drawing's
  // units, and may be null (the panel then shows millimetres).
  BrevandSettingsPanel(const PanelTable& table, std::string nibName, kit::Bundle* bundle,
                       CPDDrawingTool* tool);
  ~BrevandSettingsPanel() override;

  CPDDrawingTool* tool() const { return tool_; }
  const PanelTable& table() const { return table_; }

  // host: once, after the nib is connected: observes the end of editing of every number field.
  void awakeFromNib() override;
  // host: once, after the nib is loaded: the values, then the Tab loop.
  void viewDidLoad() override;
  // host: every time the panel is about to be shown: the values as the store holds them now.
  void viewWillAppear() override;

  const kit::NibClass& nibClass() const override { return table_.nibClass(); }

  // The nib's connections (the table's nib class calls these).
  void connectField(size_t index, kit::ValidatingTextField* field);
  void connectAnchor(kit::PopUpButton* popUp) { anchor_ = popUp; }
  void connectGuide(kit::Button* checkbox) { guide_ = checkbox; }

  // host: the action of number field `index`: stores its setting.
  void fieldAction(size_t index);
  // host: the end of editing of number field `index`: shows the value again in the drawing's
  // units; stores nothing.
  void fieldDidEndEditing(size_t index);
  // host: aggancioChange: stores the selected item's index as the anchor code.
  void anchorAction();
  // host: the guide checkbox's action: switches the guides of every Brevand tool.
  void guideAction();

 private:
  // The drawing's effective units as they come, and at scale 1.0 (real-world sizes).
  PDUnitRecord drawingUnits() const;
  PDUnitRecord realSizeUnits() const;
  void loadValues();
  void buildTabLoop();
  kit::ValidatingTextField* fieldWithRole(FieldRole role) const;
  void showSlopeOf(double angle, const PDUnitRecord& units);

  const PanelTable& table_;
  CPDDrawingTool* tool_;
  std::vector<kit::ValidatingTextField*> fields_;  // in the table's order
  kit::PopUpButton* anchor_ = nullptr;
  kit::Button* guide_ = nullptr;
};

// The class shape of every table-driven panel: `Self` names its table in panelTable().
template <class Self>
class TablePanel : public BrevandSettingsPanel {
 public:
  TablePanel(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool)
      : BrevandSettingsPanel(Self::panelTable(), std::move(nibName), bundle, tool) {}

  // The factory: a new panel on the nib named after the class without "Controller", in the
  // plug-in's bundle. The caller owns it. Called by the delegate's panel getters.
  static std::unique_ptr<Self> controllerForTool(CPDDrawingTool* tool) {
    return std::make_unique<Self>(Self::panelTable().nibName(), XTNLBundle(), tool);
  }
};
