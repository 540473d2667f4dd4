// A quick tap of one modifier key (Shift, Option), timed on the process's processor clock: the
// tools switch a mode on it.
#pragma once

#include <cstdint>
#include <ctime>

// The most processor time, in the processor clock's own units, between a key's press and its
// release that still counts as a tap.
inline constexpr unsigned long kModifierTapTicks = 9999;

// Follows one key through the modifier flags a delegate receives. A press then a release with at
// most kModifierTapTicks of processor time between them leaves a tap pending until a tool takes
// it; a longer hold is no tap.
class ModifierTap {
 public:
  // `mask`: the key's bit in the modifier flags (kit::kShiftKeyMask, kit::kOptionKeyMask).
  explicit ModifierTap(std::uint64_t mask) : mask_(mask) {}

  // To be called from the delegate's handleFlagsChanged with the new flags.
  void flagsChanged(unsigned long long flags);

  // Whether the key was held at the last change.
  bool down() const { return down_; }
  // Whether a tap waits to be applied.
  bool pending() const { return pending_; }
  // Clears a waiting tap; returns whether there was one.
  bool take();

 private:
  std::uint64_t mask_;
  bool down_ = false;
  bool wasDown_ = false;
  bool pending_ = false;
  std::clock_t pressedAt_ = 0;  // the processor clock at the last press
};
