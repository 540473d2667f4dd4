// The main run loop: its queue, its timers, its waiting and its time sources.
#include "host/kit/run_loop.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "host/kit/log.h"
#include "host/kit/timer.h"

namespace kit {
namespace {

// The longest single sleep: the loop looks at the clock again after it, so a wall clock that
// jumps cannot keep a due timer waiting for long.
constexpr double kLongestSleep = 60.0;
// The longest timeout a caller may give (a year): far beyond any use, and it keeps the
// conversion to the steady clock's ticks from overflowing.
constexpr double kLongestTimeout = 365.0 * 86400.0;

void runGuarded(const std::function<void()>& block) {
  // A block that throws must not take the host down with it; it is reported instead.
  try {
    block();
  } catch (const std::exception& error) {
    log(std::string("kit: a main-queue block failed: ") + error.what());
  } catch (...) {
    log("kit: a main-queue block failed");
  }
}

std::chrono::steady_clock::duration realDelay(double seconds, double longest) {
  seconds = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, longest);
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(seconds));
}

}  // namespace

double RealTimeSource::now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

ManualTimeSource::~ManualTimeSource() {
  RunLoop::main().removeTimeSource(this);
}

double ManualTimeSource::now() {
  std::lock_guard<std::mutex> lock(mutex_);
  return now_;
}

void ManualTimeSource::skipTo(double date) {
  std::lock_guard<std::mutex> lock(mutex_);
  now_ = std::max(now_, date);
}

void ManualTimeSource::advance(double seconds) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    now_ += seconds;
  }
  RunLoop::main().wake();
}

void ManualTimeSource::set(double date) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    now_ = date;
  }
  RunLoop::main().wake();
}

RunLoop& RunLoop::main() {
  // Never destroyed: worker threads may still post while static destructors run at exit.
  static RunLoop* const loop = new RunLoop;
  return *loop;
}

void RunLoop::post(std::function<void()> block) {
  if (!block) {
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(block));
  }
  wakeUp_.notify_all();
}

void RunLoop::wake() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    woken_ = true;
  }
  wakeUp_.notify_all();
}

RunLoop::Activity::Activity(RunLoop& loop) : loop_(loop) {
  std::lock_guard<std::mutex> lock(loop_.mutex_);
  ++loop_.activities_;
}

RunLoop::Activity::~Activity() {
  {
    std::lock_guard<std::mutex> lock(loop_.mutex_);
    --loop_.activities_;
    loop_.woken_ = true;
  }
  loop_.wakeUp_.notify_all();
}

TimeSource* RunLoop::setTimeSource(TimeSource* source) {
  return source_.set(source);
}

void RunLoop::removeTimeSource(const TimeSource* source) {
  source_.remove(source);
}

TimeSource& RunLoop::source() {
  TimeSource* installed = source_.get();
  return installed != nullptr ? *installed : realSource_;
}

double RunLoop::now() {
  return source().now();
}

void RunLoop::addTimer(std::shared_ptr<Timer> timer) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    timers_.push_back(std::move(timer));
  }
  wake();  // a waiting loop must recompute how long to sleep
}

void RunLoop::runPass() {
  drainQueue();
  fireDueTimers();
}

void RunLoop::drainQueue() {
  // Only what was queued when the pass began: a block that queues another cannot starve timers.
  std::size_t count = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    count = queue_.size();
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::function<void()> block;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (queue_.empty()) {
        return;
      }
      block = std::move(queue_.front());
      queue_.pop_front();
    }
    runGuarded(block);
  }
}

void RunLoop::fireDueTimers() {
  const double now = source().now();
  std::vector<std::shared_ptr<Timer>> due;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& timer) { return !timer->isValid(); });
    for (const auto& timer : timers_) {
      if (timer->fireDate() <= now) {
        due.push_back(timer);
      }
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a->fireDate() < b->fireDate(); });
  for (const auto& timer : due) {
    runGuarded([&] { timer->fire(now); });
  }
}

double RunLoop::nextFireDate() {
  std::lock_guard<std::mutex> lock(mutex_);
  double next = std::numeric_limits<double>::infinity();
  for (const auto& timer : timers_) {
    if (timer->isValid()) {
      next = std::min(next, timer->fireDate());
    }
  }
  return next;
}

void RunLoop::waitForWork(double until, SteadyTime realLimit, bool maySkip) {
  TimeSource& clock = source();
  std::unique_lock<std::mutex> lock(mutex_);
  const auto ready = [this] { return !queue_.empty() || woken_; };
  if (!ready()) {
    if (clock.simulated()) {
      if (maySkip && activities_ == 0 && std::isfinite(until)) {
        lock.unlock();
        clock.skipTo(until);
        return;
      }
      // Simulated time only moves when told: wait for a post, a wake or the real limit.
      if (realLimit == SteadyTime::max()) {
        wakeUp_.wait(lock, ready);
      } else {
        wakeUp_.wait_until(lock, realLimit, ready);
      }
    } else {
      const SteadyTime at =
          std::chrono::steady_clock::now() + realDelay(until - clock.now(), kLongestSleep);
      wakeUp_.wait_until(lock, std::min(at, realLimit), ready);
    }
  }
  woken_ = false;
}

void RunLoop::runUntil(double limit) {
  const SteadyTime noRealLimit = SteadyTime::max();
  for (;;) {
    runPass();
    // `!(now < limit)` also stops on a limit that is not a number.
    if (!(source().now() < limit)) {
      return;
    }
    waitForWork(std::min(limit, nextFireDate()), noRealLimit, /*maySkip=*/true);
  }
}

void RunLoop::runFor(double seconds) {
  runUntil(source().now() + (seconds > 0 ? seconds : 0.0));
}

bool RunLoop::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
  const SteadyTime realLimit =
      std::chrono::steady_clock::now() + realDelay(timeoutSeconds, kLongestTimeout);
  for (;;) {
    runPass();
    if (done()) {
      return true;
    }
    if (std::chrono::steady_clock::now() >= realLimit) {
      return false;
    }
    waitForWork(nextFireDate(), realLimit, /*maySkip=*/false);
  }
}

bool RunLoop::runUntilIdle(double timeoutSeconds) {
  return runUntil(
      [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        return idleLocked();
      },
      timeoutSeconds);
}

}  // namespace kit
