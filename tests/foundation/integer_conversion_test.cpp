// Saturating conversions of doubles to the integers that settings keep.
#include "foundation/integer_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Int32Case {
  double value;
  std::int32_t expected;
};

// Regression: NaN, infinities and values beyond 32 bits were cast directly, which is undefined.
TEST(TruncateToInt32, TruncatesTowardZeroAndSaturates) {
  // Truncation is toward zero, so -0.5 gives 0 and -7.9 gives -7. 2147483647.9 truncates to
  // INT32_MAX, while 2147483648.0, one past it, saturates to the same. NaN gives 0.
  const Int32Case cases[] = {
      {0.0, 0},
      {7.9, 7},
      {-7.9, -7},
      {-0.5, 0},
      {2147483647.0, 2147483647},
      {2147483647.9, 2147483647},
      {2147483648.0, 2147483647},
      {1e30, 2147483647},
      {kInf, 2147483647},
      {-2147483648.0, -2147483648},
      {-2147483648.9, -2147483648},
      {-1e30, -2147483648},
      {-kInf, -2147483648},
      {kNaN, 0},
  };
  for (const auto& c : cases) {
    // The input is streamed so a failing row names its value.
    EXPECT_EQ(TruncateToInt32(c.value), c.expected) << c.value;
  }
}

// The value is first made a saturated 32-bit integer, then its low byte is read as signed. For
// example, 200 is 0xC8, which gives 200 - 256 = -56, and 256 leaves a low byte of 0.
TEST(TruncateToInt8Bits, KeepsTheLowByteAsASignedCount) {
  const struct {
    double value;
    std::int8_t expected;
  } cases[] = {
      {7.9, 7},
      {127.0, 127},
      {128.0, -128},
      {200.0, -56},
      {-1.0, -1},
      {256.0, 0},
      {kNaN, 0},
      // Saturated first, then the low byte of INT32_MAX.
      {1e30, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TruncateToInt8Bits(c.value), c.expected) << c.value;
  }
}

// The same rule with 16 bits: 32768 wraps to -32768, and 65537 is 0x10001, whose low half is 1.
// -2.5 truncates toward zero to -2.
TEST(TruncateToInt16Bits, KeepsTheLowSixteenBitsAsASignedValue) {
  const struct {
    double value;
    std::int16_t expected;
  } cases[] = {
      {3.7, 3}, {32767.0, 32767}, {32768.0, -32768}, {65537.0, 1}, {-2.5, -2}, {kNaN, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TruncateToInt16Bits(c.value), c.expected) << c.value;
  }
}

}  // namespace
