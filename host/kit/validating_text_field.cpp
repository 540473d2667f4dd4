// The unit-aware number field: value, display and validation of typed text.
#include "host/kit/validating_text_field.h"

namespace kit {

ValidatingTextField::ValidatingTextField() {
  show();
}

ValidatingTextField::ValidatingTextField(Rect frame) : TextField(frame) {
  show();
}

ValidatingTextField::~ValidatingTextField() = default;

void ValidatingTextField::setUnitValue(double value, const PDUnitRecord& units, int unitType) {
  units_ = units;
  unitType_ = unitType;
  setUnitValue(value);
}

void ValidatingTextField::setUnitValue(double value) {
  value_ = value;
  show();
}

double ValidatingTextField::unitValue() const {
  if (pending_) {
    if (std::optional<double> typed = parseUnitValue(stringValue(), units_, unitType_)) {
      return *typed;
    }
  }
  return value_;
}

// Goes through the base setter and marks the text pending, so unitValue() parses it back. show()
// calls the base setter directly, so its own formatted text is never pending.
void ValidatingTextField::setStringValue(std::string_view text) {
  TextField::setStringValue(text);
  pending_ = true;
}

// Text that does not parse leaves value_ as it was, and show() then replaces that text with the
// formatted stored value and clears pending_.
void ValidatingTextField::validateEditing() {
  value_ = unitValue();
  show();
}

void ValidatingTextField::show() {
  TextField::setStringValue(formatUnitValue(value_, units_, unitType_));
  pending_ = false;
}

}  // namespace kit
