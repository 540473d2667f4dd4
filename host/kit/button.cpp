// Buttons: click behaviour by type and the state as a value.
#include "host/kit/button.h"

namespace kit {

Button::Button(ButtonType type) : type_(type) {}

Button::~Button() = default;

bool Button::userClick() {
  if (!isEnabled()) {
    return false;
  }
  switch (type_) {
    case ButtonType::Push:
      break;
    case ButtonType::Toggle:
    case ButtonType::Checkbox:
      state_ = state_ == On ? Off : On;
      break;
    case ButtonType::Radio:
      state_ = On;
      break;
  }
  sendAction();
  return true;
}

bool Button::userInput(std::string_view text) {
  if (text == "click") {
    return userClick();
  }
  int wanted = -1;
  if (text == "on" || text == "1") {
    wanted = On;
  } else if (text == "off" || text == "0") {
    wanted = Off;
  }
  if (wanted < 0 || type_ == ButtonType::Push || !isEnabled()) {
    return false;
  }
  // A radio button cannot be clicked off; everything else flips with one click.
  if (wanted != state_ && !(type_ == ButtonType::Radio && wanted == Off)) {
    return userClick();
  }
  return wanted == state_;
}

std::string Button::stringValue() const {
  return std::to_string(state_);
}

void Button::setStringValue(std::string_view text) {
  setState(leadingNumber(text) == 0 ? Off : On);
}

}  // namespace kit
