// The current keyboard modifier flags and pressed mouse buttons, which the host's event driver
// and tests set and the tools read.
#pragma once

#include <cstdint>

#include "host/kit/export.h"

namespace kit {

// Modifier flag bits, as the platform numbers them.
inline constexpr std::uint64_t kCapsLockKeyMask = 0x10000;  // bit 16
inline constexpr std::uint64_t kShiftKeyMask = 0x20000;     // bit 17
inline constexpr std::uint64_t kControlKeyMask = 0x40000;   // bit 18
inline constexpr std::uint64_t kOptionKeyMask = 0x80000;    // bit 19
inline constexpr std::uint64_t kCommandKeyMask = 0x100000;  // bit 20

// Mouse button bits: bit 0 the primary button, bit 1 the secondary.
inline constexpr std::uint64_t kPrimaryMouseButton = 0x1;
inline constexpr std::uint64_t kSecondaryMouseButton = 0x2;

// The modifier keys held now. Safe from any thread.
PD_API std::uint64_t modifierFlags();
PD_API void setModifierFlags(std::uint64_t flags);

// The mouse buttons held now. Safe from any thread.
PD_API std::uint64_t pressedMouseButtons();
PD_API void setPressedMouseButtons(std::uint64_t buttons);

}  // namespace kit
