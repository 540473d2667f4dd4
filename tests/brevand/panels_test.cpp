// Brevand's 32 settings panels against the tools' tables: each control's outlet, unit type,
// action and key, the Tab loop, the end of editing, and the factory's nib and bundle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "brevand/palette.h"
#include "brevand/panels/panel_classes.h"
#include "host/kit/button.h"
#include "host/kit/log.h"
#include "host/kit/notification_center.h"
#include "host/kit/pop_up_button.h"
#include "tests/brevand/panel_fixture.h"

namespace pdtest {
namespace {

// Points per millimetre at 72 points to the inch and 25.4 mm to the inch, so 1234 mm stores as
// 1234 × 72 / 25.4 ≈ 3497.95 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// One numeric field of a panel: the outlet the shown panel must hold, the unit type it must report
// (0, 1, 3 or a length, as typedFor and editedFor treat them), the defaults key that typing into
// it must change alone, and the action selector it must send.
struct FieldCase {
  std::string outlet;
  int unitType;
  std::string key;  // the slope field stores its tool's angle
  std::string action;
};

// One panel class with its factory and what the tests expect of it. An empty anchorKey means the
// panel must have no "ancoraggio" pop-up; otherwise anchorItems is that pop-up's item count. Cases
// that stop after the fields keep these defaults, including the guide outlet and action.
struct PanelCase {
  std::string className;
  std::function<std::unique_ptr<kit::ViewController>(CPDDrawingTool*)> make;
  std::vector<FieldCase> fields;  // in Tab order
  std::string anchorKey = {};     // empty: no anchor pop-up
  long anchorItems = 0;
  std::string guideOutlet = "guidLineVisibleBtn";
  std::string guideAction = "btnLineVisibleChange:";
};

// Adapts each panel's static controllerForTool to the single std::function signature stored in
// PanelCase, so all the panel classes fit in one vector.
template <class Panel>
std::unique_ptr<kit::ViewController> make(CPDDrawingTool* tool) {
  return Panel::controllerForTool(tool);
}

// The quota field that most panels open with, and the other fields by key prefix.
FieldCase quota(const std::string& tool, const std::string& action = "zHeightChange:") {
  // A unit type 2 (length) field on outlet "zHeight". For example, quota("Rettangolo") gives key
  // "ZTK-BV-Rettangolo-Quota" and action "zHeightChange:".
  return {"zHeight", 2, "ZTK-BV-" + tool + "-Quota", action};
}
// Any other length field; callers build the full key with key().
FieldCase length(const std::string& outlet, const std::string& key, const std::string& action) {
  return {outlet, 2, key, action};
}
std::string key(const std::string& tool, const std::string& field) {
  // For example, key("Cerchio_Fisso", "Diametro") gives "ZTK-BV-Cerchio_Fisso-Diametro".
  return "ZTK-BV-" + tool + "-" + field;
}
std::string anchor(const std::string& tool) {
  // The pop-up's key. A case that sets it requires the panel to have the pop-up.
  return key(tool, "Ancoraggio");
}

const std::vector<PanelCase>& panelCases() {
  using F = FieldCase;
  // Built once as a function-local static, so every test walks the same 32 cases in the same
  // order. The delegate test pairs entry i with BrevandTools()[i], so this order must follow the
  // palette. Punto's key is written out because it has no hyphen between tool and field.
  static const std::vector<PanelCase> cases = {
      {"OriginiViewController", make<OriginiViewController>, {}, "", 0, "guideVisibiliBtn"},
      {"PuntoViewController",
       make<PuntoViewController>,
       {{"zHeight", 2, "ZTK-BV-PuntoQuota", "zHeightChange:"}},
       "",
       0,
       "guideVisibiliBtn"},
      {"LineaOrizzontaleViewController",
       make<LineaOrizzontaleViewController>,
       {quota("Linea_Orizzontale", "zHeightChange2:")},
       "",
       0,
       "guideVisibili",
       "btnLineVisibleChange2:"},
      {"LineaVerticaleViewController",
       make<LineaVerticaleViewController>,
       {quota("Linea_Verticale", "zHeightChange2:"),
        length("lineLenght", key("Linea_Verticale", "Lunghezza"), "lineLenghtChange:")},
       "",
       0,
       "guideVisibili",
       "btnLineVisibleChange2:"},
      {"LineaInclinataViewController",
       make<LineaInclinataViewController>,
       {length("zHeight1", key("Linea_Inclinata", "Quota1"), "zHeightChange1:"),
        length("zHeight2", key("Linea_Inclinata", "Quota2"), "zHeightChange2:")}},
      {"LineaInclinataAngoloViewController",
       make<LineaInclinataAngoloViewController>,
       {quota("Linea_Inclinata_Angolo"),
        F{"angle", 3, key("Linea_Inclinata_Angolo", "Angolo"), "angleChange:"},
        F{"slope", 1, key("Linea_Inclinata_Angolo", "Angolo"), "slopeChange:"}}},
      {"LineaParallOrizzontaleViewController",
       make<LineaParallOrizzontaleViewController>,
       {quota("Linea_Parallela_Orizzontale"),
        length("distance", key("Linea_Parallela_Orizzontale", "Distanza"), "distanceChange:")},
       anchor("Linea_Parallela_Orizzontale"),
       3,
       "guideVisibili"},
      {"LineaParallVerticaleViewController",
       make<LineaParallVerticaleViewController>,
       {quota("Linea_Parallela_Verticale", "zHeightChange2:"),
        length("distanza", key("Linea_Parallela_Verticale", "Distanza"), "distanzaChange:"),
        length("lineLenght", key("Linea_Parallela_Verticale", "Lunghezza"), "lineLenghtChange:")},
       anchor("Linea_Parallela_Verticale"),
       3,
       "guideVisibili",
       "btnLineVisibleChange2:"},
      {"LineaParallInclinataViewController",
       make<LineaParallInclinataViewController>,
       {length("zHeight1", key("Linea_Parallela_Inclinata", "Quota1"), "zHeight1Change:"),
        length("zHeight2", key("Linea_Parallela_Inclinata", "Quota2"), "zHeight2Change:"),
        length("distance", key("Linea_Parallela_Inclinata", "Distanza"), "distanceChange:")},
       anchor("Linea_Parallela_Inclinata"),
       3,
       "guideVisibili"},
      {"LineaParallInclinataAngoloViewController",
       make<LineaParallInclinataAngoloViewController>,
       {quota("Linea_Parallela_Inclinata_Angolo"),
        length("distanza", key("Linea_Parallela_Inclinata_Angolo", "Distanza"), "distnce:"),
        F{"angle", 3, key("Linea_Parallela_Inclinata_Angolo", "Angolo"), "angleChange:"},
        F{"slope", 1, key("Linea_Parallela_Inclinata_Angolo", "Angolo"), "slopeChange:"}},
       anchor("Linea_Parallela_Inclinata_Angolo"),
       3},
      {"RettangoloViewController",
       make<RettangoloViewController>,
       {quota("Rettangolo"), length("height", key("Rettangolo", "Altezza"), "heightChange:")}},
      {"RettangoloFissoViewController",
       make<RettangoloFissoViewController>,
       {quota("Rettangolo_Fisso"),
        length("height", key("Rettangolo_Fisso", "Altezza"), "heightChange:"),
        length("width", key("Rettangolo_Fisso", "Larghezza"), "widthChange:")},
       anchor("Rettangolo_Fisso"),
       9},
      {"RettangoloArrotondatoViewController",
       make<RettangoloArrotondatoViewController>,
       {quota("Rettangolo_Arrotondato"),
        length("height", key("Rettangolo_Arrotondato", "Altezza"), "heightChange:"),
        length("radius", key("Rettangolo_Arrotondato", "Raggio"), "radiusChange:")}},
      {"RettangoloArrotondatoFissoViewController",
       make<RettangoloArrotondatoFissoViewController>,
       {quota("Rettangolo_Arrotondato_Fisso"),
        length("height", key("Rettangolo_Arrotondato_Fisso", "Altezza"), "heightChange:"),
        length("width", key("Rettangolo_Arrotondato_Fisso", "Larghezza"), "widthChange:"),
        length("radius", key("Rettangolo_Arrotondato_Fisso", "Raggio"), "radiusChange:")},
       anchor("Rettangolo_Arrotondato_Fisso"),
       9},
      {"PoligonoRegolareViewController",
       make<PoligonoRegolareViewController>,
       {quota("Poligono_Regolare"),
        F{"sides", 0, key("Poligono_Regolare", "NumLati"), "sideChange:"}},
       anchor("Poligono_Regolare"),
       12},
      {"PoligonoRegolareFissoViewController",
       make<PoligonoRegolareFissoViewController>,
       {quota("Poligono_Regolare_Fisso"),
        F{"sides", 0, key("Poligono_Regolare_Fisso", "NumLati"), "sideChange:"},
        length("size", key("Poligono_Regolare_Fisso", "Dimensione"), "sizeChange:")},
       anchor("Poligono_Regolare_Fisso"),
       12},
      {"CerchioXDiametroViewController",
       make<CerchioXDiametroViewController>,
       {quota("Cerchio_Per_Diametro")},
       anchor("Cerchio_Per_Diametro"),
       3},
      {"CerchioXRaggioViewController",
       make<CerchioXRaggioViewController>,
       {quota("Cerchio_Per_Raggio")},
       anchor("Cerchio_Per_Raggio"),
       3},
      {"CerchioFissoViewController",
       make<CerchioFissoViewController>,
       {quota("Cerchio_Fisso"),
        length("diametro", key("Cerchio_Fisso", "Diametro"), "diamtroChange:")},
       anchor("Cerchio_Fisso"),
       5},
      {"ArcoCerchioXDiametroViewController",
       make<ArcoCerchioXDiametroViewController>,
       {quota("Arco_Cerchio_Diametro")},
       anchor("Arco_Cerchio_Diametro"),
       4},
      {"ArcoCerchioXRaggioViewController",
       make<ArcoCerchioXRaggioViewController>,
       {quota("Arco_Cerchio_Raggio")},
       anchor("Arco_Cerchio_Raggio"),
       4},
      {"ArcoCerchioFissoViewController",
       make<ArcoCerchioFissoViewController>,
       {quota("Arco_Cerchio_Fisso"),
        length("diametro", key("Arco_Cerchio_Fisso", "Diametro"), "diamtroChange:")},
       anchor("Arco_Cerchio_Fisso"),
       8},
      {"SettoreCircolareViewController",
       make<SettoreCircolareViewController>,
       {quota("Settore_Circolare")},
       anchor("Settore_Circolare"),
       4},
      {"SettoreCircolareFissoViewController",
       make<SettoreCircolareFissoViewController>,
       {quota("Settore_Circolare_Fisso"),
        length("radius", key("Settore_Circolare_Fisso", "Raggio"), "radiusChange:")},
       anchor("Settore_Circolare_Fisso"),
       12},
      {"EllisseXDiametroViewController",
       make<EllisseXDiametroViewController>,
       {quota("Ellisse_Diametro"),
        length("height", key("Ellisse_Diametro", "Altezza"), "heightChange:")},
       anchor("Ellisse_Diametro"),
       3},
      {"EllisseXRaggioViewController",
       make<EllisseXRaggioViewController>,
       {quota("Ellisse_Raggio"),
        length("height", key("Ellisse_Raggio", "Altezza"), "heightChange:")},
       anchor("Ellisse_Raggio"),
       3},
      {"EllisseFissaViewController",
       make<EllisseFissaViewController>,
       {quota("Ellisse_Fissa"),
        length("diametroO", key("Ellisse_Fissa", "DiametroO"), "diamtroOChange:"),
        length("diametroV", key("Ellisse_Fissa", "DiametroV"), "diamtroVChange:")},
       anchor("Ellisse_Fissa"),
       5},
      {"ArcoEllisseXDiametroViewController",
       make<ArcoEllisseXDiametroViewController>,
       {quota("Arco_Ellisse_Diametro"),
        length("height", key("Arco_Ellisse_Diametro", "Altezza"), "heightChange:")},
       anchor("Arco_Ellisse_Diametro"),
       4},
      {"ArcoEllisseXRaggioViewController",
       make<ArcoEllisseXRaggioViewController>,
       {quota("Arco_Ellisse_Raggio"),
        length("height", key("Arco_Ellisse_Raggio", "Altezza"), "heightChange:")},
       anchor("Arco_Ellisse_Raggio"),
       4},
      {"ArcoEllisseFissaViewController",
       make<ArcoEllisseFissaViewController>,
       {quota("Arco_Ellisse_Fissa"),
        length("diametroO", key("Arco_Ellisse_Fissa", "DiametroO"), "diamtroOChange:"),
        length("diametroV", key("Arco_Ellisse_Fissa", "DiametroV"), "diamtroVChange:")},
       anchor("Arco_Ellisse_Fissa"),
       8},
      {"SettoreEllisseViewController",
       make<SettoreEllisseViewController>,
       {quota("Settore_Ellisse"),
        length("height", key("Settore_Ellisse", "Altezza"), "heightChange:")},
       anchor("Settore_Ellisse"),
       4},
      {"SettoreEllisseFissaViewController",
       make<SettoreEllisseFissaViewController>,
       {quota("Settore_Ellisse_Fissa"),
        length("radiusO", key("Settore_Ellisse_Fissa", "RaggioO"), "radiusOChange:"),
        length("radiusV", key("Settore_Ellisse_Fissa", "RaggioV"), "radiusVChange:")},
       anchor("Settore_Ellisse_Fissa"),
       12},
  };
  return cases;
}

// What the test types into a field of each unit type, and the value then stored.
struct Typed {
  std::string text;
  double stored;
};
// Unit 0 is a count: "9" stores 9. Unit 1 is a slope in percent: "50" stores atan(0.5) ≈ 0.4636,
// the angle. Unit 3 is degrees: "30" stores π/6. Any other type is a length typed in mm and stored
// in points. At the 1:50 scale the test sets, a store of 1234 × 72 / 25.4 proves the field was not
// scaled by 50.
Typed typedFor(int unitType) {
  switch (unitType) {
    case 0:
      return {"9", 9};
    case 1:
      return {"50", std::atan(0.5)};
    case 3:
      return {"30", std::numbers::pi / 6};
    default:
      return {"1234 mm", 1234 * kPointsPerMm};
  }
}

// What the test leaves typed in a field of each unit type, and how the field shows it once
// editing ends (millimetres).
struct Edited {
  std::string text;
  std::string shown;
};
// Text left in the field without committing it, and the text the field must show after
// end-of-editing: "9.0" becomes "9", " 50" becomes "50%", "30" becomes "30°", and "1.234 m"
// becomes "1234 mm".
Edited editedFor(int unitType) {
  switch (unitType) {
    case 0:
      return {"9.0", "9"};
    case 1:
      return {" 50", "50%"};
    case 3:
      return {"30", "30°"};
    default:
      return {"1.234 m", "1234 mm"};
  }
}

using PanelsTest = PanelFixture;

// For each panel, the nib name is the class name without "Controller", so
// "CerchioFissoViewController" expects "CerchioFissoView", and the bundle must be the fixture's.
// Each field, the pop-up and the guide checkbox are then driven as a user would drive them. The
// defaults domain is compared before and after each action, so exactly the expected key must
// change.
TEST_F(PanelsTest, EveryPanelBindsItsControlsToExactlyItsKeys) {
  ASSERT_NE(bundle_, nullptr);
  // At 1:50, so that a field read at the drawing's scale instead of 1.0 stores the wrong size.
  setUnits(PDUnitSystem::kMillimetres, 50);
  // Pins the table's size, so a case dropped from the table fails here instead of reducing the
  // checks.
  ASSERT_EQ(panelCases().size(), 32u);
  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<kit::ViewController> panel = c.make(&tool_);
    const std::string nib = c.className.substr(0, c.className.size() - strlen("Controller"));
    EXPECT_EQ(panel->nibName(), nib);
    EXPECT_EQ(panel->nibBundle(), bundle_);
    // Controls are looked up only after show() succeeds; the ASSERT ends this case if it fails.
    ASSERT_TRUE(panel->show());

    for (const FieldCase& f : c.fields) {
      SCOPED_TRACE(f.outlet);
      auto* field = control(*panel, f.outlet);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->unitType(), f.unitType);
      EXPECT_EQ(field->action(), f.action);
      const Typed typed = typedFor(f.unitType);
      // A snapshot of the whole domain, so changedKeys can show that this field wrote its own key
      // and no other. The angle and slope fields share a key, but the diff is taken around one
      // edit at a time. The slope's atan(0.5) also differs from the angle's π/6, so the key still
      // changes.
      const kit::Value::Dictionary before = domain();
      ASSERT_TRUE(field->userType(typed.text));
      EXPECT_EQ(changedKeys(before, domain()), std::set<std::string>{f.key});
      ASSERT_TRUE(stored(f.key).has_value());
      // The 1e-9 tolerance absorbs rounding in the degree, percent and millimetre conversions.
      EXPECT_NEAR(*stored(f.key), typed.stored, 1e-9);
    }

    auto* popUp = control<kit::PopUpButton>(*panel, "ancoraggio");
    // The pop-up is looked up on every panel; it must exist exactly when the case gives an anchor
    // key.
    ASSERT_EQ(popUp != nullptr, !c.anchorKey.empty());
    if (popUp != nullptr) {
      EXPECT_EQ(popUp->numberOfItems(), c.anchorItems);
      EXPECT_EQ(popUp->action(), "aggancioChange:");
      const kit::Value::Dictionary before = domain();
      // Choosing item index 1 must store 1.0 under the anchor key, so the stored value is the
      // selected index.
      ASSERT_TRUE(popUp->userSelectItem(1));
      EXPECT_EQ(changedKeys(before, domain()), std::set<std::string>{c.anchorKey});
      EXPECT_EQ(stored(c.anchorKey), 1.0);
    }

    auto* guide = control<kit::Button>(*panel, c.guideOutlet);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->action(), c.guideAction);
    // The checkbox must start On. The first click must then change only the shared
    // "ZTK-BV-VisibleGuide" key, which is the same on every panel.
    EXPECT_EQ(guide->state(), kit::Button::On);  // the guides are on by default
    const kit::Value::Dictionary before = domain();
    ASSERT_TRUE(guide->userClick());
    EXPECT_EQ(changedKeys(before, domain()), std::set<std::string>{"ZTK-BV-VisibleGuide"});
    // The key is shared, so without this second click the next panel's On check would fail.
    ASSERT_TRUE(guide->userClick());  // back on for the next panel
  }
}

// With n fields, field i must point to field (i + 1) mod n, which closes the loop. With 3 fields,
// the chain is 0→1, 1→2, 2→0. A panel with one field or none must leave nextKeyView null.
TEST_F(PanelsTest, TabCyclesThroughTheNumberFieldsAndASingleFieldBuildsNoChain) {
  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<kit::ViewController> panel = c.make(&tool_);
    ASSERT_TRUE(panel->show());
    const size_t n = c.fields.size();
    for (size_t i = 0; i < n; ++i) {
      kit::View* next = control(*panel, c.fields[i].outlet)->nextKeyView();
      // With n = 1, (0 + 1) % 1 = 0 would make the field point to itself; n < 2 expects nullptr
      // instead.
      kit::View* expected = n < 2 ? nullptr : control(*panel, c.fields[(i + 1) % n].outlet);
      EXPECT_EQ(next, expected) << c.fields[i].outlet;
    }
    // The pop-up and the checkbox never join the loop.
    if (auto* popUp = control<kit::PopUpButton>(*panel, "ancoraggio")) {
      EXPECT_EQ(popUp->nextKeyView(), nullptr);
    }
    EXPECT_EQ(control<kit::Button>(*panel, c.guideOutlet)->nextKeyView(), nullptr);
  }
}

// userEdit leaves text in the field without committing it. Posting
// NSControlTextDidEndEditingNotification with the field as its object must then reformat the text
// and leave the domain unchanged. The snapshot is taken after userEdit, so only the notification's
// effect is compared.
TEST_F(PanelsTest, EndOfEditingReformatsEveryFieldAndStoresNothing) {
  for (const PanelCase& c : panelCases()) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<kit::ViewController> panel = c.make(&tool_);
    ASSERT_TRUE(panel->show());
    for (const FieldCase& f : c.fields) {
      auto* field = control(*panel, f.outlet);
      const Edited edited = editedFor(f.unitType);
      ASSERT_TRUE(field->userEdit(edited.text));
      const kit::Value::Dictionary before = domain();
      kit::NotificationCenter::defaultCenter().post(kit::NSControlTextDidEndEditingNotification,
                                                    field);
      EXPECT_EQ(domain(), before) << f.outlet;
      EXPECT_EQ(field->stringValue(), edited.shown) << f.outlet;
    }
  }
}

// The drawing tool a panel was made for, whichever of the two panel shapes it has.
CPDDrawingTool* toolOf(kit::ViewController& panel) {
  // Tries BrevandSettingsPanel first, then OriginiViewController. A panel of any other type gives
  // null, which fails the tool comparison in the delegate test.
  if (auto* table = dynamic_cast<BrevandSettingsPanel*>(&panel)) {
    return table->tool();
  }
  auto* origins = dynamic_cast<OriginiViewController*>(&panel);
  return origins != nullptr ? origins->tool() : nullptr;
}

// Pins a delegate wired to another tool's panel class, or to a panel made for no tool.
TEST_F(PanelsTest, EveryPaletteToolsDelegateMakesTwoInstancesOfItsOwnPanelForItsTool) {
  // The equal sizes let entry i of the palette be matched to entry i of panelCases().
  ASSERT_EQ(BrevandTools().size(), panelCases().size());
  kit::LogCapture log;  // the delegates' construction lines
  for (size_t i = 0; i < panelCases().size(); ++i) {
    const PanelCase& c = panelCases()[i];
    SCOPED_TRACE(c.className);
    std::unique_ptr<CPDDrawingToolDelegate> delegate(BrevandTools()[i].makeDelegate());
    // The tool is built on the delegate and given the fixture's db before its panels are
    // requested, so each panel's tool can be compared with this address.
    CPDDrawingTool tool(delegate.get());
    tool.setDB(&db_);
    kit::ViewController* settings = delegate->toolSettingsViewController();
    kit::ViewController* popover = delegate->toolSettingsPopoverViewController();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(popover, nullptr);
    // The settings panel and the popover panel must be two different objects. Each getter must
    // return its same cached pointer when called a second time.
    EXPECT_NE(settings, popover);
    EXPECT_EQ(delegate->toolSettingsViewController(), settings);
    EXPECT_EQ(delegate->toolSettingsPopoverViewController(), popover);
    const std::string nib = c.className.substr(0, c.className.size() - strlen("Controller"));
    for (kit::ViewController* panel : {settings, popover}) {
      EXPECT_EQ(panel->nibName(), nib);
      EXPECT_EQ(toolOf(*panel), &tool);
      EXPECT_TRUE(panel->show());
    }
  }
}

}  // namespace
}  // namespace pdtest
