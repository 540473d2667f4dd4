// The main queue and the run loop: order, threads, waking, failures and simulated time.
#include "host/kit/run_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "host/kit/log.h"
#include "host/kit/main_queue.h"
#include "host/kit/timer.h"
#include "tests/support/simulated_time.h"

namespace {

// Every test in this file drives this one shared main loop, so each test drains the blocks it
// posts before it ends.
kit::RunLoop& loop() {
  return kit::RunLoop::main();
}

// The five blocks are only queued by async; none runs until runUntilIdle drains the queue on the
// calling thread.
TEST(MainQueue, RunsBlocksInPostingOrderOnTheLoopThread) {
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  for (int i = 0; i < 5; ++i) {
    // i is copied so each block keeps its own index; the two vectors are shared by reference and
    // are only touched on the loop thread.
    kit::MainQueue::async([&, i] {
      order.push_back(i);
      threads.push_back(std::this_thread::get_id());
    });
  }
  // The results are checked only if runUntilIdle returns true within its 5.0 limit.
  ASSERT_TRUE(loop().runUntilIdle(5.0));
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  for (const auto& id : threads) {
    EXPECT_EQ(id, std::this_thread::get_id());
  }
}

// Four threads post at once, so their blocks may interleave; each thread's own 200 indices must
// still come out rising, and all 800 blocks must run.
TEST(MainQueue, KeepsEachThreadsOrderAndLosesNothing) {
  constexpr int kThreads = 4;
  constexpr int kEach = 200;
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // seen[t] is written only by the loop thread, so the vectors need no lock; the posting
        // threads only call async.
        kit::MainQueue::async([&, t, i] { seen[static_cast<size_t>(t)].push_back(i); });
      }
    });
  }
  // Joining every poster before running the loop means all 800 blocks are already queued when
  // runUntilIdle starts.
  for (auto& poster : posters) {
    poster.join();
  }
  ASSERT_TRUE(loop().runUntilIdle(5.0));
  for (const auto& one : seen) {
    ASSERT_EQ(one.size(), static_cast<std::size_t>(kEach));
    EXPECT_TRUE(std::is_sorted(one.begin(), one.end()));
  }
}

TEST(MainQueue, WorkPostedFromAThreadWakesAWaitingLoop) {
  std::atomic<bool> ran{false};
  // The block arrives about 20 ms after runUntil has begun waiting, so posting from another thread
  // must wake the loop rather than leave it waiting until the 10.0 limit.
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kit::MainQueue::async([&] { ran = true; });
  });
  EXPECT_TRUE(loop().runUntil([&] { return ran.load(); }, 10.0));
  poster.join();
}

// Pins: a block that queues itself again must not keep one pass of the loop running forever.
TEST(MainQueue, ABlockThatRequeuesItselfRunsOncePerPass) {
  int runs = 0;
  bool stop = false;
  // A std::function is used so the lambda can post itself by name; the next pass picks up each
  // re-posted copy, not the current one.
  std::function<void()> again = [&] {
    ++runs;
    if (!stop) {
      kit::MainQueue::async(again);
    }
  };
  kit::MainQueue::async(again);
  kit::ManualTimeSource clock;
  // With a manual clock no time passes, so runFor(0) makes a single pass; runs goes 1, then 2.
  loop().setTimeSource(&clock);
  loop().runFor(0);
  EXPECT_EQ(runs, 1);
  loop().runFor(0);
  EXPECT_EQ(runs, 2);
  // Setting stop lets the last re-posted block run without re-posting, so the queue is left empty
  // for later tests.
  stop = true;
  loop().runUntilIdle(5.0);
}

TEST(MainQueue, AThrowingBlockIsLoggedAndTheNextStillRuns) {
  kit::LogCapture log;
  bool after = false;
  kit::MainQueue::async([] { throw std::runtime_error("boom"); });
  kit::MainQueue::async([&] { after = true; });
  ASSERT_TRUE(loop().runUntilIdle(5.0));
  EXPECT_TRUE(after);
  // The message carries the exception's what() text, and the failure is logged exactly once.
  EXPECT_EQ(log.count("kit: a main-queue block failed: boom"), 1);
}

// clock_ and every() come from pdtest::SimulatedTimeTest.
class SimulatedTime : public pdtest::SimulatedTimeTest {};

TEST_F(SimulatedTime, RunForSkipsTheClockToEachTimerInTurn) {
  const double start = clock_.now();
  std::vector<double> firedAt;
  // With an hourly timer and runFor(3 h + 10 s), the clock jumps to 3600, 7200 and 10800 in turn,
  // then stops at 10810 without overshooting.
  every(3600.0, [&] { firedAt.push_back(clock_.now() - start); });
  loop().runFor(3 * 3600.0 + 10.0);
  EXPECT_EQ(firedAt, (std::vector<double>{3600.0, 7200.0, 10800.0}));
  EXPECT_DOUBLE_EQ(clock_.now() - start, 3 * 3600.0 + 10.0);
}

TEST_F(SimulatedTime, RunUntilADateStopsThere) {
  const double start = clock_.now();
  loop().runUntil(kit::Date{start + 42.0});
  EXPECT_DOUBLE_EQ(clock_.now(), start + 42.0);
}

// Pins: the simulated clock must not jump past a transfer in flight, or its result would arrive
// "after" timers that really come later.
TEST_F(SimulatedTime, DoesNotJumpPastWorkInFlight) {
  const double start = clock_.now();
  double resultSeenAt = -1.0;
  bool timerFired = false;
  every(3600.0, [&] { timerFired = true; });
  // While an Activity is alive the simulated clock does not jump; it is moved into the worker and
  // reset only after the result is posted.
  auto activity = std::make_unique<kit::RunLoop::Activity>(loop());
  std::thread worker([&, held = std::move(activity)]() mutable {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kit::MainQueue::async([&] { resultSeenAt = clock_.now() - start; });
    held.reset();
  });
  loop().runFor(3600.0);
  worker.join();
  // A result seen at 0.0 shows it ran before the clock moved; the hourly timer still fires later
  // within runFor(3600).
  EXPECT_DOUBLE_EQ(resultSeenAt, 0.0);
  EXPECT_TRUE(timerFired);
}

TEST_F(SimulatedTime, WaitingForAConditionNeverMovesTheClock) {
  const double start = clock_.now();
  every(1.0, [] {});
  // runUntil with a predicate gives up after its limit and returns false, and even a due
  // one-second timer does not advance the simulated clock.
  EXPECT_FALSE(loop().runUntil([] { return false; }, 0.05));
  EXPECT_DOUBLE_EQ(clock_.now(), start);
}

}  // namespace
