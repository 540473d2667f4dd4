// Notifications posted by name and object to the observers registered for them.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/kit/export.h"
#include "host/kit/object.h"

namespace kit {

// Posted by a text field when the user ends editing it; the object is the field.
inline constexpr std::string_view NSControlTextDidEndEditingNotification =
    "NSControlTextDidEndEditingNotification";

struct PD_API Notification {
  std::string name;
  Object* object = nullptr;
};

using NotificationHandler = std::function<void(const Notification&)>;

// Handlers run on the posting thread, synchronously, in the order they were added. The toolkit
// posts on the main thread only. An observer or observed object that is destroyed leaves every
// centre by itself, so a post never reaches a dead observer.
class PD_API NotificationCenter {
 public:
  NotificationCenter();
  ~NotificationCenter();
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  // The process-wide centre; it lives until the process ends.
  static NotificationCenter& defaultCenter();

  // Calls `handler` for each post named `name` (empty: any name) whose object is `object`
  // (nullptr: any object), until `observer` is removed or destroyed. A null observer or an empty
  // handler adds nothing.
  void addObserver(Object* observer, NotificationHandler handler, std::string_view name,
                   Object* object);

  // The same with a member function of the observer, the form of a selector.
  template <class Observer, class Declaring>
  requires std::derived_from<Observer, Declaring>
  void addObserver(Observer* observer, void (Declaring::*method)(const Notification&),
                   std::string_view name, Object* object) {
    addObserver(
        observer, [observer, method](const Notification& n) { (observer->*method)(n); }, name,
        object);
  }

  // Removes every registration of `observer`.
  void removeObserver(Object* observer);
  // Removes the registrations of `observer` for `name` (empty: any) and `object` (nullptr: any).
  void removeObserver(Object* observer, std::string_view name, Object* object);

  void post(const Notification& notification);
  void post(std::string_view name, Object* object);

  // How many registrations `observer` holds here.
  int observationCount(const Object* observer) const;

 private:
  friend class Object;
  struct Entry {
    std::uint64_t id;
    Object* observer;
    NotificationHandler handler;
    std::string name;
    Object* object;
  };

  // Called by a dying object: drops it from every live centre, as observer and as object.
  static void forgetEverywhere(const Object* object);
  void forget(const Object* object);
  // The handler of entry `id` if it is still registered, else an empty function.
  NotificationHandler handlerFor(std::uint64_t id) const;

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace kit
