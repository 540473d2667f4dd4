// A shared handle that a drawing object makes only at its first use (its points, its children).
#pragma once

#include <optional>
#include <utility>

// Most objects have neither points nor children, and tools build their objects on every mouse
// move: an object holds no handle until someone asks for one, so making, copying and moving such
// an object allocates nothing. What a caller sees is unchanged: the handle it gets is the
// object's own, shared from then on, and a copy of the object never shares it.
template <typename Handle>
class PDLazyHandle {
 public:
  PDLazyHandle() = default;
  // A copy of the object decides how to copy (clone()); a moved-from object keeps no handle, so
  // it can never share with the object it was moved into.
  PDLazyHandle(const PDLazyHandle&) = delete;
  PDLazyHandle& operator=(const PDLazyHandle&) = delete;
  PDLazyHandle(PDLazyHandle&& other) noexcept
      : handle_(std::exchange(other.handle_, std::nullopt)) {}
  PDLazyHandle& operator=(PDLazyHandle&& other) noexcept {
    if (this != &other) {
      handle_ = std::exchange(other.handle_, std::nullopt);
    }
    return *this;
  }
  ~PDLazyHandle() = default;

  // The handle, made empty now if there was none. Not for two threads on one object at once.
  Handle& get() const {
    if (!handle_) {
      handle_.emplace();
    }
    return *handle_;
  }
  // The handle if there is one; nullptr means the contents are empty.
  Handle* ifMade() const { return handle_ ? &*handle_ : nullptr; }
  // Shares `handle` from now on.
  void set(const Handle& handle) { handle_.emplace(handle); }

  // A handle to an independent copy of the contents: none when they are empty, since a handle
  // made later is just as independent.
  PDLazyHandle clone() const {
    PDLazyHandle copy;
    if (handle_ && !handle_->empty()) {
      copy.handle_.emplace(handle_->Clone());
    }
    return copy;
  }

 private:
  mutable std::optional<Handle> handle_;
};
