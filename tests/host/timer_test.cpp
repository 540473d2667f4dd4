// Repeating timers on a manual clock: first firing, lateness without catch-up, phase, stopping.
#include "host/kit/timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "host/kit/run_loop.h"
#include "tests/support/simulated_time.h"

namespace {

class TimerTest : public pdtest::SimulatedTimeTest {
 protected:
  // Moves the clock by `seconds`, then lets the loop run without moving it further.
  void advanceAndRun(double seconds) {
    clock_.advance(seconds);
    kit::RunLoop::main().runFor(0);
  }
};

struct FiringCase {
  const char* name;
  std::vector<double> steps;      // clock advances, each followed by a run of the loop
  std::vector<int> firingsAfter;  // total firings after each step

  friend void PrintTo(const FiringCase& c, std::ostream* out) { *out << c.name; }
};

class TimerFiring : public TimerTest, public ::testing::WithParamInterface<FiringCase> {};

TEST_P(TimerFiring, FollowsTheFiringRule) {
  int firings = 0;
  every(3600.0, [&] { ++firings; });
  const FiringCase& c = GetParam();
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    advanceAndRun(c.steps[i]);
    EXPECT_EQ(firings, c.firingsAfter[i]) << "after step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HourlyTimer, TimerFiring,
    ::testing::Values(
        FiringCase{"FirstFiringOneIntervalAfterCreation", {0.0, 3599.5, 0.5}, {0, 0, 1}},
        FiringCase{"RepeatsEveryInterval", {3600.0, 3600.0, 3600.0}, {1, 2, 3}},
        // Three hours late: one firing, then the next an hour from the late one.
        FiringCase{"LateFiresOnceAndRestartsFromNow", {3 * 3600.0 + 100.0, 3599.0, 1.0}, {1, 1, 2}},
        // A little late: the next firing keeps the hourly phase (7200), it does not drift.
        FiringCase{"SlightlyLateKeepsItsPhase", {3600.5, 3599.0, 0.5}, {1, 1, 2}}),
    [](const ::testing::TestParamInfo<FiringCase>& param) { return param.param.name; });

TEST_F(TimerTest, TheLoopKeepsATimerWhoseHandleWasDropped) {
  int firings = 0;
  {
    auto handle = kit::Timer::scheduledRepeating(10.0, [&] { ++firings; });
    timers_.push_back(handle);  // kept here only so TearDown can stop it
  }
  advanceAndRun(10.0);
  EXPECT_EQ(firings, 1);
}

TEST_F(TimerTest, InvalidateStopsFiringAlsoFromInsideTheBlock) {
  int outside = 0;
  int inside = 0;
  auto stopped = every(10.0, [&] { ++outside; });
  std::shared_ptr<kit::Timer> self;
  self = every(10.0, [&] {
    ++inside;
    self->invalidate();
  });
  stopped->invalidate();
  advanceAndRun(10.0);
  advanceAndRun(10.0);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(inside, 1);
  EXPECT_FALSE(self->isValid());
}

// Pins: a zero, negative or NaN interval must not make a timer fire without end in one pass.
TEST_F(TimerTest, ADegenerateIntervalFiresOncePerPass) {
  for (double interval : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    int firings = 0;
    auto timer = every(interval, [&] { ++firings; });
    EXPECT_EQ(timer->interval(), kit::Timer::kMinimumInterval);
    advanceAndRun(1.0);
    EXPECT_EQ(firings, 1) << "interval " << interval;
    timer->invalidate();
  }
}

TEST_F(TimerTest, DueTimersFireInDateOrder) {
  std::vector<int> order;
  every(30.0, [&] { order.push_back(30); });
  every(10.0, [&] { order.push_back(10); });
  every(20.0, [&] { order.push_back(20); });
  advanceAndRun(35.0);
  EXPECT_EQ(order, (std::vector<int>{10, 20, 30}));
}

}  // namespace
