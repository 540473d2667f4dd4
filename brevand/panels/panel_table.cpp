// Building the panel tables: the field kinds every panel shares and the checks on a table.
#include "brevand/panels/panel_table.h"

#include <cstdio>
#include <cstdlib>

#include "host/kit/log.h"
#include "host/kit/nib_class.h"
#include "host/kit/unit_text.h"

namespace {

// A table is written once per panel class; a wrong one is a programming error that no user
// action can reach, so it stops at once with the class named.
void require(bool holds, std::string_view className, std::string_view what) {
  // A passing check returns at once. Only a failing one logs and stops.
  if (!holds) {
    kit::log("Brevand panel table " + std::string(className) + ": " + std::string(what));
    // The message also goes to stderr. The views are not null-terminated, so "%.*s" prints exactly
    // size() characters, with each length cast to int as that precision requires.
    std::fprintf(stderr, "Brevand panel table %.*s: %.*s\n", static_cast<int>(className.size()),
                 className.data(), static_cast<int>(what.size()), what.data());
    // abort ends the process at once, with no unwinding and no static destructors, so no partly
    // built table is ever used.
    std::abort();
  }
}

// This is the cap on how many fields one table may hold, checked in PanelTable's constructor. The
// largest tables shown have three.
constexpr size_t kMostFields = 4;

}  // namespace

// Maps a field's role to the kit's unit type. Each of the four enumerators returns its own
// constant.
int UnitTypeOfRole(FieldRole role) {
  switch (role) {
    case FieldRole::Length:
      return kit::kUnitTypeLength;
    case FieldRole::Angle:
      return kit::kUnitTypeAngle;
    case FieldRole::Slope:
      return kit::kUnitTypeSlope;
    case FieldRole::Count:
      return kit::kUnitTypeCount;
  }
  // Reached only when role holds a value outside the four enumerators. Such a value falls back to
  // the count unit.
  return kit::kUnitTypeCount;
}

// Every length-kind field comes through here. It sets the real getter and setter and leaves the
// count accessors empty, which is what the constructor's check expects of a non-Count role.
PanelField lengthField(std::string_view outlet, double (*get)(), void (*set)(double),
                       std::string_view action, std::string_view endEditing) {
  PanelField field{outlet, FieldRole::Length, action, endEditing};
  field.getReal = get;
  field.setReal = set;
  return field;
}

// A quota field always has outlet "zHeight" and end-editing action "quotaDidEndEditing:". Only the
// change action varies, as with the lines that pass "zHeightChange2:".
PanelField quotaField(double (*get)(), void (*set)(double), std::string_view action) {
  return lengthField("zHeight", get, set, action, "quotaDidEndEditing:");
}

PanelField heightField(double (*get)(), void (*set)(double)) {
  return lengthField("height", get, set, "heightChange:", "altezzaDidEndEditing:");
}

PanelField widthField(double (*get)(), void (*set)(double)) {
  return lengthField("width", get, set, "widthChange:", "larghezzaDidEndEditing:");
}

PanelField radiusField(double (*get)(), void (*set)(double)) {
  return lengthField("radius", get, set, "radiusChange:", "raggioDidEndEditing:");
}

PanelField radiusOField(double (*get)(), void (*set)(double)) {
  return lengthField("radiusO", get, set, "radiusOChange:", "raggioODidEndEditing:");
}

PanelField radiusVField(double (*get)(), void (*set)(double)) {
  return lengthField("radiusV", get, set, "radiusVChange:", "raggioVDidEndEditing:");
}

// The diameter fields' actions are misspelt in every panel that has them.
PanelField diameterField(double (*get)(), void (*set)(double)) {
  return lengthField("diametro", get, set, "diamtroChange:", "diametroDidEndEditing:");
}

PanelField diameterOField(double (*get)(), void (*set)(double)) {
  return lengthField("diametroO", get, set, "diamtroOChange:", "diametroODidEndEditing:");
}

PanelField diameterVField(double (*get)(), void (*set)(double)) {
  return lengthField("diametroV", get, set, "diamtroVChange:", "diametroVDidEndEditing:");
}

PanelField sizeField(double (*get)(), void (*set)(double)) {
  return lengthField("size", get, set, "sizeChange:", "dimensioneDidEndEditing:");
}

PanelField angleField(double (*get)(), void (*set)(double)) {
  PanelField field{"angle", FieldRole::Angle, "angleChange:", "angleDidEndEditing:"};
  field.getReal = get;
  field.setReal = set;
  return field;
}

PanelField slopeField(double (*get)(), void (*set)(double)) {
  PanelField field{"slope", FieldRole::Slope, "slopeChange:", "slopeDidEndEditing:"};
  field.getReal = get;
  field.setReal = set;
  return field;
}

// The sides field is the only Count field here. It carries int8_t accessors in getCount and
// setCount in place of the real pair.
PanelField sidesField(std::int8_t (*get)(), void (*set)(std::int8_t)) {
  PanelField field{"sides", FieldRole::Count, "sideChange:", "latiDidEndEditing:"};
  field.getCount = get;
  field.setCount = set;
  return field;
}

PanelTable::PanelTable(std::string_view className, std::vector<PanelField> fields,
                       std::optional<PanelAnchor> anchor, PanelGuide guide)
    : className_(className), fields_(std::move(fields)), anchor_(anchor), guide_(guide) {
  // The checks run in this order: field count, each field's accessors, the slope needing an angle,
  // then the anchor. Only after all of them pass is the nib class made from the table.
  require(fields_.size() <= kMostFields, className_, "more number fields than a Tab loop takes");
  for (const PanelField& field : fields_) {
    // A Count field must have both count accessors, and any other role must have both real ones;
    // the pair for the other kind is not checked.
    const bool counts = field.role == FieldRole::Count;
    require(counts ? field.getCount && field.setCount : field.getReal && field.setReal, className_,
            "field " + std::string(field.outlet) + " lacks its setting");
  }
  // fieldWithRole returns an optional, whose truth test is has_value. A match at index 0 therefore
  // counts as found.
  require(!fieldWithRole(FieldRole::Slope) || fieldWithRole(FieldRole::Angle), className_,
          "a slope field without an angle field");
  require(!anchor_ || (anchor_->get && anchor_->set), className_, "anchor lacks its setting");
  // Built last so that MakePanelNibClass only ever receives a table that has passed every check.
  nibClass_ = MakePanelNibClass(*this);
}

PanelTable::~PanelTable() = default;

// Strips a trailing "Controller" from the class name, so "PuntoViewController" becomes
// "PuntoView".
std::string PanelTable::nibName() const {
  constexpr std::string_view suffix = "Controller";
  std::string_view name = className_;
  // The strict size test keeps a name of exactly "Controller" whole, instead of reducing it to an
  // empty nib name.
  if (name.size() > suffix.size() && name.ends_with(suffix)) {
    name.remove_suffix(suffix.size());
  }
  return std::string(name);
}

// Returns the index of the first field with the role, so with duplicates the earliest one wins. It
// returns nullopt when no field has the role.
std::optional<size_t> PanelTable::fieldWithRole(FieldRole role) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].role == role) {
      return i;
    }
  }
  return std::nullopt;
}
