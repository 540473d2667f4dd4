// A test fixture that runs the main run loop on a manual clock and stops the timers a test starts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "host/kit/run_loop.h"
#include "host/kit/timer.h"

namespace pdtest {

class SimulatedTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::RunLoop::main().setTimeSource(&clock_); }
  // The loop outlives the test: a timer left running would fire into the next one.
  void TearDown() override {
    for (auto& timer : timers_) {
      timer->invalidate();
    }
  }
  // Schedules `block` every `interval` seconds of the manual clock.
  std::shared_ptr<kit::Timer> every(double interval, std::function<void()> block) {
    timers_.push_back(kit::Timer::scheduledRepeating(interval, std::move(block)));
    return timers_.back();
  }

  kit::ManualTimeSource clock_;  // uninstalls itself from the loop when the test ends
  std::vector<std::shared_ptr<kit::Timer>> timers_;
};

}  // namespace pdtest
