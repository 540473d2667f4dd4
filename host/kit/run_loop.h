// The process's one main run loop: it drains the main queue in order and fires timers, on the
// clock of a replaceable time source.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "host/kit/export.h"
#include "host/kit/seam.h"
#include "host/kit/value.h"

namespace kit {

class Timer;

// The run loop's clock, in seconds since 1970 (the scale of kit::Date).
class PD_API TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual double now() = 0;
  // True for a simulated clock: it moves only when told to, and the loop may skip it forward
  // instead of sleeping (see RunLoop::runUntil).
  virtual bool simulated() const = 0;
  // Moves a simulated clock forward to `date` (never back). A real clock ignores it.
  virtual void skipTo(double date) = 0;
};

// The wall clock (std::chrono::system_clock); the default time source.
class PD_API RealTimeSource final : public TimeSource {
 public:
  double now() override;
  bool simulated() const override { return false; }
  void skipTo(double) override {}
};

// A clock for tests and scripted sessions that moves only by advance(), set() or the loop's own
// skipping. Thread-safe; moving it wakes the main run loop. Uninstalls itself when destroyed.
class PD_API ManualTimeSource final : public TimeSource {
 public:
  // The platform's reference date, 2001-01-01 00:00:00 UTC.
  static constexpr double kReferenceDate = 978307200.0;

  explicit ManualTimeSource(double start = kReferenceDate) : now_(start) {}
  ~ManualTimeSource() override;
  ManualTimeSource(const ManualTimeSource&) = delete;
  ManualTimeSource& operator=(const ManualTimeSource&) = delete;

  double now() override;
  bool simulated() const override { return true; }
  void skipTo(double date) override;
  void advance(double seconds);
  void set(double date);

 private:
  std::mutex mutex_;
  double now_;
};

// The main run loop. Blocks posted with post() (or kit::MainQueue::async) run in posting order on
// the thread that runs the loop (pdhost's main thread); timers fire there too. post() is safe from
// any thread and wakes a waiting loop.
class PD_API RunLoop {
 public:
  // The one main loop of the process. It is never destroyed, so worker threads may post to it
  // while the process exits.
  static RunLoop& main();

  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  // Queues `block` at the end of the main queue. Any thread.
  void post(std::function<void()> block);

  // Runs until the time source reaches `limit`, at least one pass. A real clock sleeps between
  // events; a simulated clock, when nothing is queued and no activity is in flight, jumps to the
  // next timer (or the limit) instead of sleeping, so an hour of timers runs at once.
  void runUntil(double limit);
  void runUntil(Date limit) { runUntil(limit.secondsSince1970); }
  // runUntil(now + seconds).
  void runFor(double seconds);
  // Runs until `done()` holds, checked after each pass; gives up after `timeoutSeconds` of real
  // time whatever the time source. A simulated clock is never moved. True when `done()` held.
  bool runUntil(const std::function<bool()>& done, double timeoutSeconds);
  // Runs until nothing is queued and no activity is in flight (timers do not count), or until
  // `timeoutSeconds` of real time pass. True when idle was reached.
  bool runUntilIdle(double timeoutSeconds);

  // Work in flight off the main thread (a URL transfer) that will post to the main queue: while
  // one lives, a simulated clock does not jump ahead of it. Release after posting the result.
  class Activity {
   public:
    explicit Activity(RunLoop& loop);
    ~Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

   private:
    RunLoop& loop_;
  };

  // Replaces the time source; nullptr restores the wall clock. The caller keeps ownership.
  // Returns the previous source (nullptr when it was the default). Timers keep their dates.
  TimeSource* setTimeSource(TimeSource* source);
  // Restores the wall clock if `source` is the current one (a source being destroyed).
  void removeTimeSource(const TimeSource* source);
  // The loop's current time.
  double now();

  // Interrupts a wait so the loop looks at the time again (a simulated clock was moved).
  void wake();

  // Used by kit::Timer: adds a timer to the loop.
  void addTimer(std::shared_ptr<Timer> timer);

 private:
  using SteadyTime = std::chrono::steady_clock::time_point;

  RunLoop() = default;

  TimeSource& source();
  void runPass();
  void drainQueue();
  void fireDueTimers();
  double nextFireDate();
  bool idleLocked() const { return queue_.empty() && activities_ == 0; }
  // Blocks until something is posted, the loop's time reaches `until`, or `realLimit` passes.
  void waitForWork(double until, SteadyTime realLimit, bool maySkip);

  std::mutex mutex_;
  std::condition_variable wakeUp_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::size_t activities_ = 0;
  bool woken_ = false;
  Seam<TimeSource> source_;
  RealTimeSource realSource_;
};

}  // namespace kit
