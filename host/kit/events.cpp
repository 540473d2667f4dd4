// The modifier and mouse-button state that the event driver sets.
#include "host/kit/events.h"

#include <atomic>

namespace kit {
namespace {

std::atomic<std::uint64_t> currentModifierFlags{0};
std::atomic<std::uint64_t> currentMouseButtons{0};

}  // namespace

std::uint64_t modifierFlags() {
  return currentModifierFlags.load();
}

void setModifierFlags(std::uint64_t flags) {
  currentModifierFlags.store(flags);
}

std::uint64_t pressedMouseButtons() {
  return currentMouseButtons.load();
}

void setPressedMouseButtons(std::uint64_t buttons) {
  currentMouseButtons.store(buttons);
}

}  // namespace kit
