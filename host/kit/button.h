// Buttons: push buttons, on/off toggles, checkboxes and radio buttons, with their state.
#pragma once

#include <string>
#include <string_view>

#include "host/kit/control.h"
#include "host/kit/export.h"

namespace kit {

enum class ButtonType {
  Push,      // momentary: a click only sends the action
  Toggle,    // a push button that stays on or off: a click flips the state
  Checkbox,  // a click flips the state
  Radio,     // a click turns it on; the owner turns the others of its group off
};

class PD_API Button : public Control {
 public:
  static constexpr int Off = 0;
  static constexpr int On = 1;

  explicit Button(ButtonType type = ButtonType::Push);
  ~Button() override;

  ButtonType buttonType() const { return type_; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  // 0 off, 1 on; any non-zero value given turns the button on.
  int state() const { return state_; }
  void setState(int state) { state_ = state == Off ? Off : On; }

  // A user's click: changes the state as the button's type says, then sends the action. False
  // when the button is disabled.
  bool userClick();
  // "click", or "on"/"off"/"1"/"0" for a button with a state (clicks only when it changes).
  bool userInput(std::string_view text) override;

  std::string stringValue() const override;
  void setStringValue(std::string_view text) override;
  double doubleValue() const override { return state_; }
  void setDoubleValue(double value) override { setState(value == 0 ? Off : On); }

 private:
  ButtonType type_;
  std::string title_;
  int state_ = Off;
};

}  // namespace kit
