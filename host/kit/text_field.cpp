// Text fields: typing, end of editing and its notification.
#include "host/kit/text_field.h"

#include "host/kit/notification_center.h"

namespace kit {

TextField::TextField() = default;

TextField::TextField(Rect frame) : Control(frame) {}

TextField::~TextField() = default;

// Focus needs both: a label (not editable) or a disabled field refuses it.
bool TextField::acceptsFirstResponder() const {
  return editable_ && isEnabled();
}

// When userEdit refuses, editing does not end, so a disabled field or label posts no notification
// and sends no action.
bool TextField::userType(std::string_view text) {
  if (!userEdit(text)) {
    return false;
  }
  endEditing();
  return true;
}

bool TextField::userEdit(std::string_view text) {
  if (!isEnabled() || !editable_) {
    return false;
  }
  setStringValue(text);
  return true;
}

// validateEditing runs first so that the notification's observers and the action both see the text
// as rewritten.
void TextField::endEditing() {
  validateEditing();
  NotificationCenter::defaultCenter().post(NSControlTextDidEndEditingNotification, this);
  sendAction();
}

void TextField::validateEditing() {}

}  // namespace kit
