// The host's unit-aware number field: shows a value by unit type in a unit record and reads back
// what the user types. It lives beside the unit record; the nib loader makes it through the kit's
// unit field maker, which this file's library sets.
#pragma once

#include <string_view>

#include "host/kit/export.h"
#include "host/kit/text_field.h"
#include "host/sdk/unit_value_text.h"
#include "host/sdk/units.h"

namespace kit {

class PD_API ValidatingTextField : public TextField {
 public:
  ValidatingTextField();
  explicit ValidatingTextField(Rect frame);
  ~ValidatingTextField() override;

  // Sets the value and shows it formatted. Unit types: kUnitTypeCount, kUnitTypeSlope,
  // kUnitTypeLength, kUnitTypeAngle (unit_text.h).
  void setUnitValue(double value, const PDUnitRecord& units, int unitType);
  // The same with the units and unit type last given.
  void setUnitValue(double value);
  // The value in base units (points at the record's scale, radians, a percentage or a count).
  // Text typed but not yet confirmed counts when it reads as a value.
  double unitValue() const;

  const PDUnitRecord& units() const { return units_; }
  int unitType() const { return unitType_; }
  // The unit type a nib gives, before any value is set.
  void setUnitType(int unitType) { unitType_ = unitType; }

  void setStringValue(std::string_view text) override;
  double doubleValue() const override { return unitValue(); }
  void setDoubleValue(double value) override { setUnitValue(value); }

 protected:
  // Reads the typed text: a value replaces the old one; anything else brings the old value back.
  // Either way the field then shows its value formatted.
  void validateEditing() override;

 private:
  void show();

  double value_ = 0;
  PDUnitRecord units_;
  int unitType_ = kUnitTypeCount;
  bool pending_ = false;  // the text was typed or set and is not yet read
};

}  // namespace kit
