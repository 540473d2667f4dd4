// Text fields and labels: text the user types, ended by the end-of-editing notification and the
// field's action.
#pragma once

#include <string_view>

#include "host/kit/control.h"
#include "host/kit/export.h"

namespace kit {

class PD_API TextField : public Control {
 public:
  TextField();
  explicit TextField(Rect frame);
  ~TextField() override;

  // A label is a text field the user cannot edit.
  bool isEditable() const { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }

  bool acceptsFirstResponder() const override;

  // A user's typing: the text replaces the field's, then editing ends. False, changing nothing,
  // when the field is disabled or not editable.
  bool userType(std::string_view text);
  // Typing without leaving the field: the text stands, unconfirmed, until editing ends.
  bool userEdit(std::string_view text);
  // The user leaves the field: the field validates its text, posts
  // NSControlTextDidEndEditingNotification on the default centre, then sends its action.
  void endEditing();

  bool userInput(std::string_view text) override { return userType(text); }

 protected:
  // host: when editing ends, before the notification; a field that checks its input rewrites
  // its text here.
  virtual void validateEditing();

 private:
  bool editable_ = true;
};

}  // namespace kit
