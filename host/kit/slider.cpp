// Sliders: range and position.
#include "host/kit/slider.h"

#include <algorithm>
#include <cmath>

#include "host/kit/unit_text.h"

namespace kit {

Slider::Slider() = default;

Slider::~Slider() = default;

void Slider::setMinValue(double value) {
  if (std::isfinite(value)) {
    min_ = value;
    setDoubleValue(value_);
  }
}

void Slider::setMaxValue(double value) {
  if (std::isfinite(value)) {
    max_ = value;
    setDoubleValue(value_);
  }
}

void Slider::setDoubleValue(double value) {
  if (std::isnan(value)) {
    return;
  }
  // A range given upside down still holds the value between its two ends.
  value_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

bool Slider::userMoveTo(double value) {
  if (!isEnabled() || !std::isfinite(value)) {
    return false;
  }
  setDoubleValue(value);
  sendAction();
  return true;
}

bool Slider::userInput(std::string_view text) {
  std::optional<double> value = parsePlainNumber(text);
  return value && userMoveTo(*value);
}

}  // namespace kit
