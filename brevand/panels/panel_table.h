// The table that describes one Brevand settings panel: its number fields in Tab order, its anchor
// pop-up and its guide checkbox, each with the outlet, selectors and settings it binds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {
class NibClass;
}

// What a number field shows and what its action stores.
enum class FieldRole {
  Length,  // unit type 2: a real-world length, stored as typed
  Angle,   // unit type 3: radians; the slope field beside it follows
  Slope,   // unit type 1: 100 · tan(angle), shown only; its action stores the angle
  Count,   // unit type 0: a side count, stored as a signed 8-bit value
};

// The ValidatingTextField unit type of a role.
int UnitTypeOfRole(FieldRole role);

struct PanelField {
  std::string_view outlet;
  FieldRole role;
  std::string_view action;      // the selector the field sends, as the nib spells it
  std::string_view endEditing;  // the handler of the field's end of editing
  // Length and Angle: the field's setting; Slope: the angle setting it follows and stores.
  double (*getReal)() = nullptr;
  void (*setReal)(double) = nullptr;
  // Count: the field's setting.
  std::int8_t (*getCount)() = nullptr;
  void (*setCount)(std::int8_t) = nullptr;
};

// A length field of any name (the misspelt selectors are the panels' own).
PanelField lengthField(std::string_view outlet, double (*get)(), void (*set)(double),
                       std::string_view action, std::string_view endEditing);
// The quota field `zHeight`; three panels send "zHeightChange2:" instead.
PanelField quotaField(double (*get)(), void (*set)(double),
                      std::string_view action = "zHeightChange:");
// The size fields whose outlet and selectors are the same in every panel that has them.
PanelField heightField(double (*get)(), void (*set)(double));     // `height`, Altezza
PanelField widthField(double (*get)(), void (*set)(double));      // `width`, Larghezza
PanelField radiusField(double (*get)(), void (*set)(double));     // `radius`, Raggio
PanelField radiusOField(double (*get)(), void (*set)(double));    // `radiusO`, RaggioO
PanelField radiusVField(double (*get)(), void (*set)(double));    // `radiusV`, RaggioV
PanelField diameterField(double (*get)(), void (*set)(double));   // `diametro`, Diametro
PanelField diameterOField(double (*get)(), void (*set)(double));  // `diametroO`, DiametroO
PanelField diameterVField(double (*get)(), void (*set)(double));  // `diametroV`, DiametroV
PanelField sizeField(double (*get)(), void (*set)(double));       // `size`, Dimensione
// The angle field `angle` and the slope field `slope` that follows it.
PanelField angleField(double (*get)(), void (*set)(double));
PanelField slopeField(double (*get)(), void (*set)(double));
// The side-count field `sides`.
PanelField sidesField(std::int8_t (*get)(), void (*set)(std::int8_t));

// The anchor pop-up `ancoraggio` (action "aggancioChange:"): item i is anchor code i.
struct PanelAnchor {
  std::int8_t (*get)();
  void (*set)(std::int8_t);
};

// The shared guide checkbox, whose outlet and selector vary from panel to panel.
struct PanelGuide {
  std::string_view outlet = "guidLineVisibleBtn";
  std::string_view action = "btnLineVisibleChange:";
};

inline constexpr std::string_view kAnchorOutlet = "ancoraggio";
inline constexpr std::string_view kAnchorAction = "aggancioChange:";

// One panel class's table, built once per class. Its nib class connects the outlets and actions
// the table names; every outlet is required, so a nib that forgets one fails to load.
class PanelTable {
 public:
  // At most four number fields (the longest Tab loop of any panel); a slope field needs an angle
  // field in the same table.
  PanelTable(std::string_view className, std::vector<PanelField> fields,
             std::optional<PanelAnchor> anchor, PanelGuide guide = {});
  ~PanelTable();
  PanelTable(const PanelTable&) = delete;
  PanelTable& operator=(const PanelTable&) = delete;

  const std::string& className() const { return className_; }
  // The class name without "Controller": "RettangoloFissoView".
  std::string nibName() const;
  // Number fields in Tab order.
  const std::vector<PanelField>& fields() const { return fields_; }
  const std::optional<PanelAnchor>& anchor() const { return anchor_; }
  const PanelGuide& guide() const { return guide_; }
  // The index of the field of that role, or nullopt.
  std::optional<size_t> fieldWithRole(FieldRole role) const;

  const kit::NibClass& nibClass() const { return *nibClass_; }

 private:
  std::string className_;
  std::vector<PanelField> fields_;
  std::optional<PanelAnchor> anchor_;
  PanelGuide guide_;
  std::unique_ptr<kit::NibClass> nibClass_;
};

// The nib class of a table (settings_panel.cpp): outlets and actions that reach the panel.
std::unique_ptr<kit::NibClass> MakePanelNibClass(const PanelTable& table);
