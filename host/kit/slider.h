// Sliders: a position between a minimum and a maximum.
#pragma once

#include <string_view>

#include "host/kit/control.h"
#include "host/kit/export.h"

namespace kit {

class PD_API Slider : public Control {
 public:
  Slider();
  ~Slider() override;

  double minValue() const { return min_; }
  double maxValue() const { return max_; }
  // The position is kept within the new range.
  void setMinValue(double value);
  void setMaxValue(double value);

  // Values are kept within [min, max], as the toolkit's slider does; NaN is ignored.
  double doubleValue() const override { return value_; }
  void setDoubleValue(double value) override;

  // A user's drag to `value`: moves the slider, then sends the action. False when disabled or
  // the value is not finite.
  bool userMoveTo(double value);
  bool userInput(std::string_view text) override;

 private:
  double min_ = 0;
  double max_ = 1;
  double value_ = 0;
};

}  // namespace kit
