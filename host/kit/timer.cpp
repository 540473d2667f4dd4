// Repeating timers: scheduling and the firing rule.
#include "host/kit/timer.h"

#include "host/kit/run_loop.h"

namespace kit {
namespace {

double sanitisedInterval(double interval) {
  // `!(a >= b)` also catches NaN.
  return !(interval >= Timer::kMinimumInterval) ? Timer::kMinimumInterval : interval;
}

}  // namespace

Timer::Timer(Key, double interval, double firstDate, Block block)
    : interval_(interval), fireDate_(firstDate), block_(std::move(block)) {}

std::shared_ptr<Timer> Timer::scheduledRepeating(double interval, Block block) {
  interval = sanitisedInterval(interval);
  RunLoop& loop = RunLoop::main();
  auto timer = std::make_shared<Timer>(Key{}, interval, loop.now() + interval, std::move(block));
  loop.addTimer(timer);
  return timer;
}

void Timer::invalidate() {
  Block released;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    valid_ = false;
    released.swap(block_);
  }
  // `released` dies here, outside the lock, in case its captures do work when destroyed.
}

bool Timer::isValid() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return valid_;
}

double Timer::fireDate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fireDate_;
}

void Timer::fire(double now) {
  Block block;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!valid_ || now < fireDate_) {
      return;
    }
    double next = fireDate_ + interval_;
    if (next <= now) {
      next = now + interval_;  // late by a whole interval: one firing, then restart from now
    }
    fireDate_ = next;
    block = block_;  // a copy, so invalidate() inside the block cannot destroy what is running
  }
  if (block) {
    block();
  }
}

}  // namespace kit
