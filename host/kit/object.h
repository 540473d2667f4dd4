// The root of the toolkit's object graph: what can observe notifications, be observed, own a nib
// or be created by one.
#pragma once

#include <atomic>

#include "host/kit/export.h"

namespace kit {

class NotificationCenter;

class PD_API Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  // Removes every notification registration that names this object, as observer or as the
  // observed object, so that nothing calls or matches a dead object.
  virtual ~Object();

  // host: once, after the nib that created this object (or whose owner this is) has connected
  // all its outlets and actions.
  virtual void awakeFromNib();

 private:
  friend class NotificationCenter;
  // Set once a notification centre has stored this object; spares the common object a lookup at
  // destruction.
  std::atomic<bool> registeredForNotifications_{false};
};

}  // namespace kit
