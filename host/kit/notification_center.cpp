// The notification centre: registrations, posting, and the registry of live centres through
// which a dying object removes itself.
#include "host/kit/notification_center.h"

#include <algorithm>

namespace kit {
namespace {

// Live centres, so a dying object can leave all of them. Never destroyed: objects in static
// storage may die after any static registry would have.
struct CentreRegistry {
  // Guards the list of live centres. Construction, destruction and forgetEverywhere all take it,
  // so a centre is never visited while it is being added or removed.
  std::mutex mutex;
  std::vector<NotificationCenter*> centres;
};

CentreRegistry& registry() {
  // A function-local static is initialised once, thread-safely, on the first call, so the registry
  // exists before the first centre registers itself.
  static auto* instance = new CentreRegistry;
  return *instance;
}

// The first pair is the filter and the second the value tested. In post the entry is the filter.
// In removeObserver the caller's arguments are the filter, so removeObserver(obs, "X", nullptr)
// keeps an entry that obs registered for name "" (any name).
bool matches(std::string_view wanted, const Object* wantedObject, std::string_view name,
             const Object* object) {
  return (wanted.empty() || wanted == name) && (wantedObject == nullptr || wantedObject == object);
}

}  // namespace

NotificationCenter::NotificationCenter() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  registry().centres.push_back(this);
}

NotificationCenter::~NotificationCenter() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  auto& centres = registry().centres;
  // Dropping this centre here keeps forgetEverywhere from calling forget on a destroyed centre.
  centres.erase(std::remove(centres.begin(), centres.end(), this), centres.end());
}

NotificationCenter& NotificationCenter::defaultCenter() {
  static auto* centre = new NotificationCenter;
  return *centre;
}

void NotificationCenter::addObserver(Object* observer, NotificationHandler handler,
                                     std::string_view name, Object* object) {
  if (observer == nullptr || !handler) {
    return;
  }
  // Object's destructor calls forgetEverywhere only when this flag is set, so both the observer
  // and any observed object must be flagged.
  observer->registeredForNotifications_.store(true);
  if (object != nullptr) {
    object->registeredForNotifications_.store(true);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // Ids start at 1 and only grow, so each entry keeps a unique id that post can find again. Adding
  // the same observer twice stores two entries, and both run.
  entries_.push_back({nextId_++, observer, std::move(handler), std::string(name), object});
}

void NotificationCenter::removeObserver(Object* observer) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Only entries where it is the observer go; entries where it is the observed object stay until
  // forget.
  std::erase_if(entries_, [observer](const Entry& e) { return e.observer == observer; });
}

void NotificationCenter::removeObserver(Object* observer, std::string_view name, Object* object) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(entries_, [&](const Entry& e) {
    return e.observer == observer && matches(name, object, e.name, e.object);
  });
}

void NotificationCenter::post(std::string_view name, Object* object) {
  post(Notification{std::string(name), object});
}

void NotificationCenter::post(const Notification& notification) {
  // The ids are gathered under the lock and the handlers run without it. A handler can therefore
  // add, remove or post on this centre without deadlocking on the non-recursive mutex. An entry
  // added during the post is not in ids, so it does not run for this post.
  std::vector<std::uint64_t> ids;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Entry& e : entries_) {
      if (matches(e.name, e.object, notification.name, notification.object)) {
        ids.push_back(e.id);
      }
    }
  }
  // Each handler is looked up again just before it runs: an earlier handler may have removed or
  // destroyed a later observer.
  for (std::uint64_t id : ids) {
    // handlerFor returns a copy of the function, so a handler that removes its own entry keeps
    // running.
    if (NotificationHandler handler = handlerFor(id)) {
      handler(notification);
    }
  }
}

int NotificationCenter::observationCount(const Object* observer) const {
  // Duplicate registrations are each counted.
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(),
                    [observer](const Entry& e) { return e.observer == observer; }));
}

NotificationHandler NotificationCenter::handlerFor(std::uint64_t id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  return it == entries_.end() ? NotificationHandler{} : it->handler;
}

void NotificationCenter::forget(const Object* object) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Drops every entry where the object is the observer or the observed object.
  std::erase_if(entries_,
                [object](const Entry& e) { return e.observer == object || e.object == object; });
}

void NotificationCenter::forgetEverywhere(const Object* object) {
  // The locks are taken as registry first, then each centre's mutex_. No code here takes them in
  // the other order.
  std::lock_guard<std::mutex> lock(registry().mutex);
  for (NotificationCenter* centre : registry().centres) {
    centre->forget(object);
  }
}

}  // namespace kit
