// The root object's teardown: leaves every notification centre that knows it.
#include "host/kit/object.h"

#include "host/kit/notification_center.h"

namespace kit {

Object::~Object() {
  if (registeredForNotifications_.load()) {
    NotificationCenter::forgetEverywhere(this);
  }
}

void Object::awakeFromNib() {}

}  // namespace kit
