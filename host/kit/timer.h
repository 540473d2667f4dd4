// Repeating timers on the main run loop.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "host/kit/export.h"

namespace kit {

// A repeating timer. The run loop keeps it until it is invalidated; the handle returned by
// scheduledRepeating may be kept or dropped. Dates are on the run loop's clock.
//
// Firing: first at creation + interval. After a firing the next date is the previous date plus
// the interval, so small delays do not drift; when that date has already passed (the loop was
// late by a whole interval or more), the timer fires once and the next date is now + interval,
// never a burst of missed firings.
class PD_API Timer {
 public:
  using Block = std::function<void()>;

  // The shortest interval; shorter (zero, negative, not a number) ones are raised to it so a
  // timer cannot starve the loop.
  static constexpr double kMinimumInterval = 0.0001;

  // Schedules `block` on the main run loop every `interval` seconds. Call on the main thread
  // (any thread works; the block always runs on the loop's thread).
  static std::shared_ptr<Timer> scheduledRepeating(double interval, Block block);

  // Stops the timer for good and releases its block; safe from any thread, also from inside the
  // block itself.
  void invalidate();
  bool isValid() const;
  double interval() const { return interval_; }
  double fireDate() const;

  // host: by the run loop when the loop's time `now` has reached fireDate().
  void fire(double now);

  // Only through scheduledRepeating.
  struct Key {
   private:
    Key() = default;
    friend class Timer;
  };
  Timer(Key, double interval, double firstDate, Block block);

 private:
  const double interval_;
  mutable std::mutex mutex_;
  double fireDate_;
  Block block_;
  bool valid_ = true;
};

}  // namespace kit
