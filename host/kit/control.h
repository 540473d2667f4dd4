// The base of every control: tag, enabled state, the action it sends, and its value in the
// toolkit's numeric and text forms.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/kit/export.h"
#include "host/kit/number_text.h"  // the number texts controls show and read
#include "host/kit/view.h"

namespace kit {

class PD_API Control : public View {
 public:
  // Receives the control that sent the action.
  using ActionHandler = std::function<void(Object* sender)>;

  Control();
  explicit Control(Rect frame);
  ~Control() override;

  long tag() const { return tag_; }
  void setTag(long tag) { tag_ = tag; }
  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);

  // The selector, colon included, as the nib names it; empty when none is bound.
  const std::string& action() const { return action_; }
  // Binds the action. The handler's target must outlive the control; a nib's owner does, since
  // it owns what its nib creates.
  void setAction(std::string selector, ActionHandler handler);
  template <class Target, class Declaring, class Sender>
  requires std::derived_from<Target, Declaring>
  void setAction(std::string selector, Target* target, void (Declaring::*method)(Sender*)) {
    setAction(std::move(selector), [target, method](Object* sender) {
      (target->*method)(dynamic_cast<Sender*>(sender));
    });
  }
  // Sends the bound action with this control as sender; false when none is bound.
  bool sendAction();

  // The value. Controls keep it as text unless they hold a number of their own (a slider's
  // position, a button's state, a pop-up's selected index).
  virtual std::string stringValue() const;
  virtual void setStringValue(std::string_view text);
  virtual double doubleValue() const;
  virtual void setDoubleValue(double value);
  // Truncated toward zero; clamped to the type's range (NaN gives 0).
  int intValue() const;
  void setIntValue(int value) { setDoubleValue(value); }
  std::int64_t integerValue() const;
  void setFloatValue(float value) { setDoubleValue(value); }

  // What a user does to the control, driven by a text (pdhost's scripts): each control reads it
  // in its own way. False, changing nothing, when the control is disabled or the text does not
  // fit it.
  virtual bool userInput(std::string_view text);

 private:
  long tag_ = 0;
  bool enabled_ = true;
  std::string action_;
  ActionHandler handler_;
  std::string text_;
};

}  // namespace kit
