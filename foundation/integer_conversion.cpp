// Saturating truncation of doubles to fixed-width integers.
#include "foundation/integer_conversion.h"

#include <cmath>
#include <limits>

std::int32_t TruncateToInt32(double value) {
  using Limits = std::numeric_limits<std::int32_t>;
  if (std::isnan(value)) {
    return 0;
  }
  // Compare before converting: only values inside the range may be cast.
  if (value <= static_cast<double>(Limits::min())) {
    return Limits::min();
  }
  if (value >= static_cast<double>(Limits::max())) {
    return Limits::max();
  }
  return static_cast<std::int32_t>(value);
}

std::int8_t TruncateToInt8Bits(double value) {
  // Unsigned arithmetic keeps the low bits well defined; the narrowing to a signed type is
  // modular since C++20.
  auto bits = static_cast<std::uint32_t>(TruncateToInt32(value));
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(bits & 0xFFu));
}

std::int16_t TruncateToInt16Bits(double value) {
  auto bits = static_cast<std::uint32_t>(TruncateToInt32(value));
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFFu));
}
