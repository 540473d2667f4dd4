// The unit-aware number field: value, display and validation of typed text.
#include "host/sdk/validating_text_field.h"

#include "host/kit/unit_field_maker.h"

namespace kit {
namespace {

// Starts the field at 0 with a default record, so it shows formatted text before the nib supplies
// its unit type.
std::unique_ptr<Control> makeForNib(int unitType) {
  auto field = std::make_unique<ValidatingTextField>();
  field->setUnitValue(0, PDUnitRecord{}, unitType);
  return field;
}

// Runs while the host library loads, before any nib can be read.
[[maybe_unused]] const bool kMakerSet = (setUnitFieldMaker(&makeForNib), true);

}  // namespace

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

// Typed text counts only while pending_ and only when it parses. Otherwise the last confirmed
// value_ comes back, so unreadable text never alters the value.
double ValidatingTextField::unitValue() const {
  if (pending_) {
    if (std::optional<double> typed = parseUnitValue(stringValue(), units_, unitType_)) {
      return *typed;
    }
  }
  return value_;
}

void ValidatingTextField::setStringValue(std::string_view text) {
  TextField::setStringValue(text);
  // Marking the text pending is what lets unitValue and validateEditing read it instead of value_.
  pending_ = true;
}

void ValidatingTextField::validateEditing() {
  // unitValue already falls back to the old value on unreadable text. So this either adopts the
  // typed value or keeps the old one, and then reformats.
  value_ = unitValue();
  show();
}

void ValidatingTextField::show() {
  // Calls the base setter, not the override, so the formatted text is not marked pending.
  TextField::setStringValue(formatUnitValue(value_, units_, unitType_));
  pending_ = false;
}

}  // namespace kit
