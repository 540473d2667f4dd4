// The control base: action dispatch and value conversions.
#include "host/kit/control.h"

#include <cmath>
#include <limits>

namespace kit {
namespace {

template <class Int>
Int truncateClamped(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  const double t = std::trunc(value);
  if (t <= static_cast<double>(std::numeric_limits<Int>::min())) {
    return std::numeric_limits<Int>::min();
  }
  // The maximum of a 64-bit integer is not a double: compare against 2^63 by >=.
  if (t >= -static_cast<double>(std::numeric_limits<Int>::min())) {
    return std::numeric_limits<Int>::max();
  }
  return static_cast<Int>(t);
}

}  // namespace

Control::Control() = default;

Control::Control(Rect frame) : View(frame) {}

Control::~Control() = default;

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
}

void Control::setAction(std::string selector, ActionHandler handler) {
  action_ = std::move(selector);
  handler_ = std::move(handler);
}

bool Control::sendAction() {
  if (!handler_) {
    return false;
  }
  // A copy: the handler may rebind this control's action while it runs.
  ActionHandler handler = handler_;
  handler(this);
  return true;
}

std::string Control::stringValue() const {
  return text_;
}

void Control::setStringValue(std::string_view text) {
  text_ = std::string(text);
}

double Control::doubleValue() const {
  return leadingNumber(text_);
}

void Control::setDoubleValue(double value) {
  text_ = formatNumber(value);
}

int Control::intValue() const {
  return truncateClamped<int>(doubleValue());
}

std::int64_t Control::integerValue() const {
  return truncateClamped<std::int64_t>(doubleValue());
}

bool Control::userInput(std::string_view text) {
  if (!isEnabled()) {
    return false;
  }
  setStringValue(text);
  sendAction();
  return true;
}

}  // namespace kit
