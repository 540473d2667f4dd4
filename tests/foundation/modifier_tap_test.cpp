// Modifier taps on the processor clock: the 9999-unit limit, a clock that went backwards, a tap
// kept until taken, and Shift and Option told apart.
#include "foundation/modifier_tap.h"

#include <gtest/gtest.h>

#include "host/kit/clock.h"
#include "host/kit/events.h"

namespace {

class ModifierTapTest : public testing::Test {
 protected:
  ModifierTapTest() { kit::setProcessorClock(&clock_); }

  kit::ManualProcessorClock clock_{5000};
  ModifierTap shift_{kit::kShiftKeyMask};
  ModifierTap option_{kit::kOptionKeyMask};
};

TEST_F(ModifierTapTest, APressAndReleaseWithinAtMost9999UnitsIsATap) {
  const struct {
    std::clock_t held;
    bool tap;
  } cases[] = {{0, true}, {1, true}, {9999, true}, {10000, false}, {1000000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    option_.flagsChanged(kit::kOptionKeyMask);
    EXPECT_TRUE(option_.down());
    clock_.advance(c.held);
    option_.flagsChanged(0);
    EXPECT_FALSE(option_.down());
    EXPECT_EQ(option_.take(), c.tap);
    EXPECT_FALSE(option_.pending());
  }
}

// The press time is the first change that shows the key: further changes while it is held (another
// key pressed) must not restart the timing.
TEST_F(ModifierTapTest, TheTimeRunsFromTheFirstChangeThatShowsTheKey) {
  option_.flagsChanged(kit::kOptionKeyMask);
  clock_.advance(6000);
  option_.flagsChanged(kit::kOptionKeyMask | kit::kCommandKeyMask);
  clock_.advance(6000);
  option_.flagsChanged(0);
  EXPECT_FALSE(option_.pending());
}

TEST_F(ModifierTapTest, AClockThatWentBackwardsIsNoTap) {
  shift_.flagsChanged(kit::kShiftKeyMask);
  clock_.set(10);
  shift_.flagsChanged(0);
  EXPECT_FALSE(shift_.pending());
}

TEST_F(ModifierTapTest, ATapWaitsUntilTakenAndIsTakenOnce) {
  shift_.flagsChanged(kit::kShiftKeyMask);
  shift_.flagsChanged(0);
  shift_.flagsChanged(0);  // a change of another key leaves it waiting
  EXPECT_TRUE(shift_.pending());
  EXPECT_TRUE(shift_.take());
  EXPECT_FALSE(shift_.take());
  // A release without a press seen is no tap.
  shift_.flagsChanged(0);
  EXPECT_FALSE(shift_.pending());
}

TEST_F(ModifierTapTest, EachDetectorFollowsOnlyItsOwnKey) {
  const unsigned long long both = kit::kShiftKeyMask | kit::kOptionKeyMask;
  shift_.flagsChanged(both);
  option_.flagsChanged(both);
  clock_.advance(20000);
  shift_.flagsChanged(kit::kOptionKeyMask);  // Shift up after a long hold: no tap
  option_.flagsChanged(kit::kOptionKeyMask);
  EXPECT_FALSE(shift_.pending());
  EXPECT_TRUE(option_.down());
  option_.flagsChanged(0);
  EXPECT_FALSE(option_.pending());  // Option was held as long

  option_.flagsChanged(kit::kOptionKeyMask);
  shift_.flagsChanged(kit::kOptionKeyMask);
  option_.flagsChanged(0);
  shift_.flagsChanged(0);
  EXPECT_TRUE(option_.pending());
  EXPECT_FALSE(shift_.pending());
}

}  // namespace
