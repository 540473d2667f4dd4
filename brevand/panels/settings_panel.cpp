// The shared behaviour of Brevand's table-driven settings panels, and the nib class that binds a
// table's outlets and actions to it.
#include "brevand/panels/settings_panel.h"

#include <cmath>

#include "brevand/settings.h"
#include "foundation/integer_conversion.h"
#include "foundation/key_view_chain.h"
#include "host/kit/button.h"
#include "host/kit/nib_class.h"
#include "host/kit/notification_center.h"
#include "host/kit/pop_up_button.h"
#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/validating_text_field.h"

namespace {

// The slope shown for an angle, as a percentage: a slope of 100 is 45 degrees.
double slopeOfAngle(double angle) {
  // The slope grows very large as the angle nears a right angle; for example, 0.1 rad gives
  // 100·tan 0.1 ≈ 10.03.
  return 100.0 * std::tan(angle);
}

// The inverse within (−π/2, π/2): a slope of 100 gives atan(1) = π/4, and a negative slope gives a
// negative angle.
double angleOfSlope(double slope) {
  return std::atan(slope / 100.0);
}

// An outlet of the table: fits when the owner is a table panel and the object the control kind.
template <class Control>
kit::NibOutlet panelOutlet(std::string_view name,
                           void (*connect)(BrevandSettingsPanel&, Control*)) {
  // The fit test checks both casts the connect step makes: the owner to a panel and the value to
  // Control. The connect step then hands the value, as a Control pointer, to the table's
  // connector, such as connectAnchor.
  return {std::string(name),
          [](kit::Object& owner, kit::Object& value) {
            return dynamic_cast<BrevandSettingsPanel*>(&owner) != nullptr &&
                   dynamic_cast<Control*>(&value) != nullptr;
          },
          [connect](kit::Object& owner, kit::Object& value) {
            connect(dynamic_cast<BrevandSettingsPanel&>(owner), dynamic_cast<Control*>(&value));
          },
          /*required=*/true};
}

// An action of the table: the control kind must be the one the table expects.
template <class Control>
kit::NibAction panelAction(std::string_view selector,
                           std::function<void(BrevandSettingsPanel&)> perform) {
  // The selector is copied into an owned string, so the connect lambda keeps its own selector
  // rather than a view into the caller's storage.
  std::string bound(selector);
  return {std::string(selector),
          [](kit::Object& owner, kit::Control& sender) {
            return dynamic_cast<BrevandSettingsPanel*>(&owner) != nullptr &&
                   dynamic_cast<Control*>(&sender) != nullptr;
          },
          [bound, perform](kit::Object& owner, kit::Control& sender) {
            // Connecting the action sets the sender's action. From then on, each firing of the
            // sender calls perform on this panel and ignores the object the control passes.
            auto* panel = &dynamic_cast<BrevandSettingsPanel&>(owner);
            // The panel pointer is captured but not owned, so the action holds only while the
            // panel lives.
            sender.setAction(bound, [panel, perform](kit::Object*) { perform(*panel); });
          }};
}

}  // namespace

// Index i is captured in both the outlet and the action of each field, so a field's connection and
// its action reach the same slot, fields_[i]. For example, the LineaParallInclinataAngolo table
// yields four field outlets, `ancoraggio` and `guidLineVisibleBtn`: six outlets and six actions.
std::unique_ptr<kit::NibClass> MakePanelNibClass(const PanelTable& table) {
  std::vector<kit::NibOutlet> outlets;
  std::vector<kit::NibAction> actions;
  for (size_t i = 0; i < table.fields().size(); ++i) {
    const PanelField& field = table.fields()[i];
    // This outlet is built inline rather than through panelOutlet because connectField needs the
    // field's index as well as the control.
    outlets.push_back(
        kit::NibOutlet{std::string(field.outlet),
                       [](kit::Object& owner, kit::Object& value) {
                         return dynamic_cast<BrevandSettingsPanel*>(&owner) != nullptr &&
                                dynamic_cast<kit::ValidatingTextField*>(&value) != nullptr;
                       },
                       [i](kit::Object& owner, kit::Object& value) {
                         dynamic_cast<BrevandSettingsPanel&>(owner).connectField(
                             i, dynamic_cast<kit::ValidatingTextField*>(&value));
                       },
                       /*required=*/true});
    actions.push_back(panelAction<kit::ValidatingTextField>(
        field.action, [i](BrevandSettingsPanel& panel) { panel.fieldAction(i); }));
  }
  // A table without an anchor adds no `ancoraggio` outlet, so its nib need not have one, and
  // anchor_ stays null.
  if (table.anchor()) {
    outlets.push_back(panelOutlet<kit::PopUpButton>(
        kAnchorOutlet, [](BrevandSettingsPanel& p, kit::PopUpButton* c) { p.connectAnchor(c); }));
    actions.push_back(panelAction<kit::PopUpButton>(
        kAnchorAction, [](BrevandSettingsPanel& panel) { panel.anchorAction(); }));
  }
  // The guide checkbox is added to every table, under that table's own outlet and selector.
  outlets.push_back(panelOutlet<kit::Button>(
      table.guide().outlet, [](BrevandSettingsPanel& p, kit::Button* c) { p.connectGuide(c); }));
  actions.push_back(panelAction<kit::Button>(
      table.guide().action, [](BrevandSettingsPanel& panel) { panel.guideAction(); }));
  return std::make_unique<kit::NibClass>(table.className(),
                                         &kit::ViewController::viewControllerNibClass(),
                                         std::move(outlets), std::move(actions));
}

// fields_ starts with one null slot per table field, and connectField fills the slots as the nib
// connects. The table is held by reference, so it must outlive the panel; panelTable() returns a
// static for this reason.
BrevandSettingsPanel::BrevandSettingsPanel(const PanelTable& table, std::string nibName,
                                           kit::Bundle* bundle, CPDDrawingTool* tool)
    : kit::ViewController(std::move(nibName), bundle),
      table_(table),
      tool_(tool),
      fields_(table.fields().size(), nullptr) {}

BrevandSettingsPanel::~BrevandSettingsPanel() = default;

void BrevandSettingsPanel::connectField(size_t index, kit::ValidatingTextField* field) {
  // An index beyond the table is ignored and leaves every slot unchanged.
  if (index < fields_.size()) {
    fields_[index] = field;
  }
}

PDUnitRecord BrevandSettingsPanel::drawingUnits() const {
  // A null tool or a tool without a database gives a default-constructed PDUnitRecord.
  const PDDB* db = tool_ != nullptr ? tool_->db() : nullptr;
  return db != nullptr ? db->EffectiveUnits() : PDUnitRecord();
}

PDUnitRecord BrevandSettingsPanel::realSizeUnits() const {
  // The scale is forced to 1.0 so that fields show real-world sizes, not sizes scaled to the
  // drawing.
  PDUnitRecord units = drawingUnits();
  units.SetScale(1.0);
  return units;
}

kit::ValidatingTextField* BrevandSettingsPanel::fieldWithRole(FieldRole role) const {
  const std::optional<size_t> index = table_.fieldWithRole(role);
  // Null when the table has no field of that role, or when that field's outlet is not yet
  // connected.
  return index ? fields_[*index] : nullptr;
}

void BrevandSettingsPanel::showSlopeOf(double angle, const PDUnitRecord& units) {
  // This does nothing on panels without a slope field.
  if (kit::ValidatingTextField* slope = fieldWithRole(FieldRole::Slope)) {
    slope->setUnitValue(slopeOfAngle(angle), units, kit::kUnitTypeSlope);
  }
}

void BrevandSettingsPanel::awakeFromNib() {
  kit::ViewController::awakeFromNib();
  // One observer is added per field, with the field as the notification's object, so only field
  // i's end of editing calls fieldDidEndEditing(i). This must run after the nib has filled
  // fields_.
  for (size_t i = 0; i < fields_.size(); ++i) {
    kit::NotificationCenter::defaultCenter().addObserver(
        this, [this, i](const kit::Notification&) { fieldDidEndEditing(i); },
        kit::NSControlTextDidEndEditingNotification, fields_[i]);
  }
}

void BrevandSettingsPanel::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  // The values are loaded before the Tab loop is built.
  loadValues();
  buildTabLoop();
}

void BrevandSettingsPanel::viewWillAppear() {
  kit::ViewController::viewWillAppear();
  // Values are reloaded on each appearance, so a setting changed while the panel was hidden shows
  // its current value.
  loadValues();
}

void BrevandSettingsPanel::loadValues() {
  const PDUnitRecord units = realSizeUnits();
  for (size_t i = 0; i < fields_.size(); ++i) {
    const PanelField& field = table_.fields()[i];
    kit::ValidatingTextField* control = fields_[i];
    if (control == nullptr) {
      continue;
    }
    switch (field.role) {
      case FieldRole::Length:
      case FieldRole::Angle:
        // The stored value is shown in the drawing's units at scale 1.0, with the unit type of its
        // role.
        control->setUnitValue(field.getReal(), units, UnitTypeOfRole(field.role));
        break;
      case FieldRole::Slope:
        // The slope field reads the angle setting. For example, an angle of 0.5 rad shows as
        // 100·tan 0.5 ≈ 54.63.
        control->setUnitValue(slopeOfAngle(field.getReal()), units, kit::kUnitTypeSlope);
        break;
      case FieldRole::Count:
        control->setUnitValue(field.getCount(), units, kit::kUnitTypeCount);
        break;
    }
  }
  if (anchor_ != nullptr && table_.anchor()) {
    // The pop-up's item index equals the stored anchor code. This is skipped without a connected
    // pop-up or a table anchor.
    anchor_->selectItemAtIndex(table_.anchor()->get());
  }
  if (guide_ != nullptr) {
    // Every panel's checkbox reflects the same shared guide setting.
    guide_->setIntValue(GetGuideVisibili() ? 1 : 0);
  }
}

void BrevandSettingsPanel::buildTabLoop() {
  const std::vector<kit::ValidatingTextField*>& f = fields_;
  // The fields in Tab order with the first repeated, so that Tab from the last comes back.
  switch (f.size()) {
    case 2:
      // For example, with quota and height, Tab goes quota → height → quota.
      ImpostaOrdineDiEditazione({f[0], f[1], f[0]});
      break;
    case 3:
      ImpostaOrdineDiEditazione({f[0], f[1], f[2], f[0]});
      break;
    case 4:
      ImpostaOrdineDiEditazione({f[0], f[1], f[2], f[3], f[0]});
      break;
    default:  // a single field builds no loop of its own
      break;
  }
}

void BrevandSettingsPanel::fieldDidEndEditing(size_t index) {
  // at() throws std::out_of_range for an index beyond the fields. The value is read back from the
  // control and written again with its unit type.
  kit::ValidatingTextField* control = fields_.at(index);
  const PanelField& field = table_.fields()[index];
  const double value = control->unitValue();
  const PDUnitRecord units = realSizeUnits();
  switch (field.role) {
    case FieldRole::Length:
      control->setUnitValue(value, units, kit::kUnitTypeLength);
      break;
    case FieldRole::Angle:
      control->setUnitValue(value, units, kit::kUnitTypeAngle);
      // Editing the angle also shows the matching slope.
      showSlopeOf(value, units);
      break;
    case FieldRole::Slope:
      if (kit::ValidatingTextField* angle = fieldWithRole(FieldRole::Angle)) {
        // Typing a slope of 100 shows π/4 (45 degrees) in the angle field before the slope itself
        // is shown again.
        angle->setUnitValue(angleOfSlope(value), units, kit::kUnitTypeAngle);
      }
      control->setUnitValue(value, units, kit::kUnitTypeSlope);
      break;
    case FieldRole::Count:
      // Saturated first: a plain conversion of NaN or of a huge value is undefined.
      control->setUnitValue(TruncateToInt32(value), units, kit::kUnitTypeCount);
      break;
  }
}

void BrevandSettingsPanel::fieldAction(size_t index) {
  // This is the only place a field's setting is written. The value is taken from the control as it
  // is at the moment of the action.
  kit::ValidatingTextField* control = fields_.at(index);
  const PanelField& field = table_.fields()[index];
  const double value = control->unitValue();
  switch (field.role) {
    case FieldRole::Length:
      field.setReal(value);
      break;
    case FieldRole::Angle:
      if (kit::ValidatingTextField* slope = fieldWithRole(FieldRole::Slope)) {
        // Only the slope display follows here; the stored setting is still the angle, written
        // next.
        slope->setUnitValue(slopeOfAngle(value));
      }
      field.setReal(value);
      break;
    case FieldRole::Slope: {
      // The slope is converted to an angle; the table gives this field the angle's setter, so the
      // angle is what gets stored.
      const double angle = angleOfSlope(value);
      if (kit::ValidatingTextField* angleControl = fieldWithRole(FieldRole::Angle)) {
        // Here the angle field is shown in drawingUnits, the drawing's scale as it comes, not in
        // the scale-1.0 units used elsewhere.
        angleControl->setUnitValue(angle, drawingUnits(), kit::kUnitTypeAngle);
      }
      field.setReal(angle);
      break;
    }
    case FieldRole::Count:
      // The count is converted to 8 bits before storing, because the setting is a signed 8-bit
      // value.
      field.setCount(TruncateToInt8Bits(value));
      break;
  }
}

void BrevandSettingsPanel::anchorAction() {
  if (anchor_ != nullptr && table_.anchor()) {
    // Item i is stored as anchor code i, converted through double to 8 bits. This is skipped
    // without a connected pop-up or a table anchor.
    table_.anchor()->set(TruncateToInt8Bits(static_cast<double>(anchor_->indexOfSelectedItem())));
  }
}

void BrevandSettingsPanel::guideAction() {
  if (guide_ != nullptr) {
    // Any nonzero checkbox value turns the shared guide setting on, so the change reaches every
    // Brevand tool.
    SetGuideVisibili(guide_->integerValue() != 0);
  }
}
