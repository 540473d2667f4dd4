// Modifier taps on the processor clock.
#include "foundation/modifier_tap.h"

#include "host/kit/clock.h"

namespace {

// clock() - start taken as an unsigned number, so that a clock that went backwards (or wrapped)
// reads as a very long press rather than a tap; unsigned arithmetic cannot overflow.
unsigned long ticksSince(std::clock_t start) {
  return static_cast<unsigned long>(kit::processorClock()) - static_cast<unsigned long>(start);
}

}  // namespace

void ModifierTap::flagsChanged(unsigned long long flags) {
  if ((flags & mask_) != 0) {
    if (!wasDown_) {
      pressedAt_ = kit::processorClock();
    }
    down_ = true;
  } else {
    if (wasDown_ && ticksSince(pressedAt_) <= kModifierTapTicks) {
      pending_ = true;
    }
    down_ = false;
  }
  wasDown_ = down_;
}

bool ModifierTap::take() {
  const bool was = pending_;
  pending_ = false;
  return was;
}
