// What Ostrana's settings panels share: the factory and nib of each class, the outlets and the
// selectors the nibs bind, the Tab loops, the keyboard focus, the display units at scale 1.0 and
// the end of editing that redraws without storing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/bundle_access.h"
#include "host/kit/notification_center.h"
#include "host/kit/window.h"
#include "ostrana/panels/equidistanza_popover_view_controller.h"
#include "ostrana/panels/equidistanza_view_controller.h"
#include "ostrana/panels/finestra_view_controller.h"
#include "ostrana/panels/porta_view_controller.h"
#include "ostrana/settings.h"
#include "tests/ostrana/panel_fixture.h"

namespace pdtest {
namespace {

using OstranaPanelTest = OstranaPanelFixture;

// One nib control: its outlet, the action selector it sends, and the unit type it has if it is a
// ValidatingTextField.
struct Binding {
  std::string outlet;
  std::string selector;
  // The test requires a field exactly when unitType >= 0, so 0 (openingNbr) still marks a field.
  int unitType = -1;  // a ValidatingTextField's; -1 for other controls
};

// Everything the shared tests need to know about one panel class.
struct PanelCase {
  std::string className;
  std::function<std::unique_ptr<OstranaPanel>(CPDDrawingTool*)> make;
  std::vector<Binding> bindings;
  std::string firstField;
  // The last entry repeats the first, so the walk over consecutive pairs also checks the wrap
  // back.
  std::vector<std::string> tabLoop;  // from the first field round to it again; empty: none
};

// Adapts each class's controllerForTool to one signature that returns the common OstranaPanel
// base.
template <class Panel>
std::unique_ptr<OstranaPanel> make(CPDDrawingTool* tool) {
  return Panel::controllerForTool(tool);
}

// The equidistance panel and its popover bind the same six controls; distance is their only field,
// so neither has a Tab loop.
const std::vector<Binding> kOffsetBindings = {
    {"interattivo", "interattivoChange:"},
    {"distMenu", "distMenuChange:"},
    {"distance", "distanceChange:", 2},
    {"smoothBtn", "smoothChange:"},
    {"trimBtn", "trimChange:"},
    {"convertToPolyChk", "convertToPolyChange:"},
};

// Built once as a function-local static and shared by every test in this file.
const std::vector<PanelCase>& panelCases() {
  static const std::vector<PanelCase> cases = {
      {"PortaViewController",
       make<PortaViewController>,
       {{"interactiveControl", "interactiveChange:"},
        {"singleDoubleControl", "singleDoubleChange:"},
        {"width1", "width1Change:", 2},
        {"width2", "width2Change:", 2},
        {"doorType", "tipoPortaChange:"}},
       "width1",
       {"width1", "width2", "width1"}},
      {"FinestraViewController",
       make<FinestraViewController>,
       {{"interactiveControl", "interactiveChange:"},
        {"width", "widthChange:", 2},
        {"openingNbr", "openingNbrChange:", 0}},
       "width",
       {"width", "openingNbr", "width"}},
      {"EquidistanzaViewController",
       make<EquidistanzaViewController>,
       kOffsetBindings,
       "distance",
       {}},
      {"EquidistanzaPopoverViewController",
       make<EquidistanzaPopoverViewController>,
       kOffsetBindings,
       "distance",
       {}},
  };
  return cases;
}

TEST_F(OstranaPanelTest, EachClassLoadsTheNibOfItsNameFromTheBundleForItsTool) {
  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.className);
    auto panel = c.make(&tool_);
    // The nib name must equal the class name spelled in the row.
    EXPECT_EQ(panel->nibName(), c.className);
    EXPECT_EQ(panel->nibBundle(), XTNLBundle());
    EXPECT_EQ(panel->tool(), &tool_);
    // The factory does not load the nib; loading happens at show.
    EXPECT_FALSE(panel->loaded());
    ASSERT_TRUE(panel->show());
    // The extra outlet is "view", which every nib has besides its bound controls.
    EXPECT_EQ(panel->nibOutlets().size(), c.bindings.size() + 1);  // and "view"
  }
}

TEST_F(OstranaPanelTest, EachControlSendsItsSelectorAsTheNibSpellsIt) {
  for (const PanelCase& c : panelCases()) {
    auto panel = c.make(&tool_);
    ASSERT_TRUE(panel->show());
    for (const Binding& b : c.bindings) {
      SCOPED_TRACE(c.className + " " + b.outlet);
      auto* control = PluginPanelFixture::control<kit::Control>(*panel, b.outlet);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->action(), b.selector);
      auto* field = dynamic_cast<kit::ValidatingTextField*>(control);
      // Field-ness and unitType must agree: a row with -1 fails if its control turns out to be a
      // field.
      EXPECT_EQ(field != nullptr, b.unitType >= 0);
      if (field != nullptr) {
        EXPECT_EQ(field->unitType(), b.unitType);
      }
    }
  }
}

TEST_F(OstranaPanelTest, TabCyclesThroughTheFieldsAndAPanelWithOneFieldHasNoLoop) {
  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.className);
    auto panel = c.make(&tool_);
    ASSERT_TRUE(panel->show());
    kit::View* first = control(*panel, c.firstField);
    if (c.tabLoop.empty()) {
      // A panel with one field leaves nextKeyView null instead of linking the field to itself.
      EXPECT_EQ(first->nextKeyView(), nullptr);
      continue;
    }
    // Each link from entry i to entry i + 1 is checked; for Porta that is width1 to width2 and
    // width2 back to width1.
    for (size_t i = 0; i + 1 < c.tabLoop.size(); ++i) {
      EXPECT_EQ(control(*panel, c.tabLoop[i])->nextKeyView(), control(*panel, c.tabLoop[i + 1]))
          << c.tabLoop[i];
    }
    // Showing again sets the loop again.
    first->setNextKeyView(nullptr);
    panel->hide();
    ASSERT_TRUE(panel->show());
    EXPECT_EQ(first->nextKeyView(), control(*panel, c.tabLoop[1]));
  }
}

TEST_F(OstranaPanelTest, TheFirstFieldTakesTheKeyboardOnceThePanelIsInAWindow) {
  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.className);
    auto panel = c.make(&tool_);
    ASSERT_TRUE(panel->show());
    // The panel's view is in no window yet, so becoming key responder must fail.
    EXPECT_FALSE(panel->becomeKeyResponder());  // no window to type in yet

    kit::Window window;
    // Hosting the view in a window gives the panel a window; the first field must then become its
    // first responder.
    window.hostView(panel->view());
    EXPECT_TRUE(panel->becomeKeyResponder());
    EXPECT_EQ(window.firstResponder(), control(*panel, c.firstField));
  }
}

struct UnitsCase {
  PDUnitSystem system;
  double scale;
  std::string door;    // the default leaf width, 800 mm
  std::string offset;  // the first preset's default, 100 mm
};

TEST_F(OstranaPanelTest, LengthsShowAsRealSizesInTheDrawingsUnitsWhateverItsScale) {
  // Each row uses a different scale, yet the text depends only on the unit system: 800 mm is 80
  // cm, 0.8 m or 800 / 25.4 = 31.496, shown as 31.5"; 100 mm gives 3.937, shown as 3.94".
  const UnitsCase cases[] = {
      {PDUnitSystem::kMillimetres, 1, "800 mm", "100 mm"},
      {PDUnitSystem::kMillimetres, 50, "800 mm", "100 mm"},
      {PDUnitSystem::kCentimetres, 20, "80 cm", "10 cm"},
      {PDUnitSystem::kMetres, 100, "0.8 m", "0.1 m"},
      {PDUnitSystem::kInches, 48, "31.5\"", "3.94\""},
  };
  for (const UnitsCase& c : cases) {
    SCOPED_TRACE(c.scale);
    setUnits(c.system, c.scale);
    auto door = PortaViewController::controllerForTool(&tool_);
    auto window = FinestraViewController::controllerForTool(&tool_);
    auto offset = EquidistanzaViewController::controllerForTool(&tool_);
    // The && stops at the first failing show, so a failure skips the panels after it.
    ASSERT_TRUE(door->show() && window->show() && offset->show());
    EXPECT_EQ(door->width1->stringValue(), c.door);
    EXPECT_EQ(door->width2->stringValue(), c.door);
    EXPECT_EQ(window->width->stringValue(), c.door);
    EXPECT_EQ(offset->distance->stringValue(), c.offset);
  }
}

TEST_F(OstranaPanelTest, ATypedLengthIsStoredAtRealSizeNotDividedByTheScale) {
  // Lengths are stored in points: 900 × 72 / 25.4 ≈ 2551.18.
  constexpr double k900mm = 900 * 72.0 / 25.4;
  // At 1:50, dividing by the scale would store 18 mm instead of 900 mm.
  setUnits(PDUnitSystem::kMillimetres, 50);
  auto panel = PortaViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  // A bare number is read in the drawing's units, here millimetres.
  ASSERT_TRUE(panel->width1->userType("900"));
  EXPECT_DOUBLE_EQ(GetLarghezza1(), k900mm);
  // Metres give the same stored length, and the text is redrawn in millimetres.
  ASSERT_TRUE(panel->width1->userType("0.9 m"));
  EXPECT_DOUBLE_EQ(GetLarghezza1(), k900mm);
  EXPECT_EQ(panel->width1->stringValue(), "900 mm");
}

struct EndEditingCase {
  std::function<std::unique_ptr<OstranaPanel>(CPDDrawingTool*)> make;
  std::string outlet;
  std::string typed;
  std::string shown;
};

TEST_F(OstranaPanelTest, EndingAnEditRedrawsTheTextInTheDrawingsUnitsAndStoresNothing) {
  // Each row types text in other units and expects it redrawn in millimetres; "2.7" in the
  // leaf-count field shows as 2.
  const EndEditingCase cases[] = {
      {make<PortaViewController>, "width1", "1 m", "1000 mm"},
      {make<PortaViewController>, "width2", "25cm", "250 mm"},
      {make<FinestraViewController>, "width", "1.25 m", "1250 mm"},
      {make<FinestraViewController>, "openingNbr", "2.7", "2"},
      {make<EquidistanzaViewController>, "distance", "2 cm", "20 mm"},
      {make<EquidistanzaPopoverViewController>, "distance", "0.5 m", "500 mm"},
  };
  // Set once before the loop; each case builds a fresh panel that reads it at show.
  SetNumAnte(2);  // width2 enabled
  for (const EndEditingCase& c : cases) {
    SCOPED_TRACE(c.outlet + " " + c.typed);
    auto panel = c.make(&tool_);
    ASSERT_TRUE(panel->show());
    kit::ValidatingTextField* field = control(*panel, c.outlet);
    // The snapshot lets changedKeys show that ending the edit wrote nothing.
    const auto before = domain();
    ASSERT_TRUE(field->userEdit(c.typed));
    // The end-of-editing notification is posted by hand with the field as its object; the panel
    // answers by redrawing the text.
    kit::NotificationCenter::defaultCenter().post(kit::NSControlTextDidEndEditingNotification,
                                                  field);
    EXPECT_EQ(field->stringValue(), c.shown);
    // An empty set: no key of the defaults domain changed.
    EXPECT_EQ(changedKeys(before, domain()), std::set<std::string>{});
  }
}

}  // namespace
}  // namespace pdtest
