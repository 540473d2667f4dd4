// The slot of a replaceable service (clock, presenter, opener): the one installed, or none when
// the stand-in's own default serves.
#pragma once

#include <atomic>

namespace kit {

// Lock-free, so that a service may be read from any thread, and a test's service may uninstall
// itself from its destructor without racing a reader for a lock.
template <class Service>
class Seam {
 public:
  // Installs `service` (nullptr: back to the default) and returns the one it replaces, nullptr
  // when that was the default. The caller keeps ownership.
  Service* set(Service* service) { return current_.exchange(service); }

  // Back to the default if `service` is the one installed; otherwise nothing changes. A service
  // being destroyed calls this, so the slot never holds a dangling pointer.
  void remove(const Service* service) {
    Service* expected = const_cast<Service*>(service);
    current_.compare_exchange_strong(expected, nullptr);
  }

  // The installed service, or nullptr when the default serves.
  Service* get() const { return current_.load(); }

 private:
  std::atomic<Service*> current_{nullptr};
};

}  // namespace kit
