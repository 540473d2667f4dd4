// The processor-time and wall clocks and the seams that replace them.
#include "host/kit/clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ProcessorClock, ReadsTheInstalledClockUntilRestored) {
  kit::ManualProcessorClock manual(-5);
  kit::setProcessorClock(&manual);
  EXPECT_EQ(kit::processorClock(), -5);
  manual.advance(9999);
  EXPECT_EQ(kit::processorClock(), 9994);
  manual.set(100);
  EXPECT_EQ(kit::processorClock(), 100);
  EXPECT_EQ(kit::setProcessorClock(nullptr), &manual);
  EXPECT_GE(kit::processorClock(), 0);  // the real clock never reads negative
}

TEST(WallClock, DatesFollowTheInstalledClock) {
  kit::ManualWallClock manual(kit::Date{1715000000.0});
  kit::setWallClock(&manual);
  EXPECT_EQ(kit::Date::now(), kit::Date{1715000000.0});
  manual.advance(604800.0);
  EXPECT_EQ(kit::wallClockNow().timeIntervalSince(kit::Date{1715000000.0}), 604800.0);
  manual.set(kit::Date{2.0});
  EXPECT_EQ(kit::Date::now(), kit::Date{2.0});
  kit::setWallClock(nullptr);
  EXPECT_GT(kit::Date::now().secondsSince1970, 1.5e9);  // the real clock is past 2017
}

// Pins a dangling seam: a manual clock destroyed while installed must not stay installed.
TEST(ManualClocks, UninstallThemselvesWhenDestroyed) {
  auto processor = std::make_unique<kit::ManualProcessorClock>(-7);
  auto wall = std::make_unique<kit::ManualWallClock>(kit::Date{3.0});
  kit::setProcessorClock(processor.get());
  kit::setWallClock(wall.get());
  processor.reset();
  wall.reset();
  EXPECT_GE(kit::processorClock(), 0);
  EXPECT_GT(kit::Date::now().secondsSince1970, 1.5e9);
  EXPECT_EQ(kit::setProcessorClock(nullptr), nullptr);
  EXPECT_EQ(kit::setWallClock(nullptr), nullptr);
}

}  // namespace
