// The processor-time clock (ticks like C clock()) and the wall clock, each behind a seam that
// tests replace with a manual clock.
#pragma once

#include <atomic>
#include <ctime>

#include "host/kit/export.h"
#include "host/kit/value.h"

namespace kit {

// Answers the processor time used by the process, in clock() ticks (CLOCKS_PER_SEC a second).
class PD_API ProcessorClock {
 public:
  virtual ~ProcessorClock() = default;
  virtual std::clock_t now() = 0;
};

// Answers the present moment.
class PD_API WallClock {
 public:
  virtual ~WallClock() = default;
  virtual Date now() = 0;
};

// The current readings, through the installed clocks (the real ones when none is installed).
// Safe to call from any thread.
PD_API std::clock_t processorClock();
PD_API Date wallClockNow();

// Install a clock; nullptr restores the real one. Each returns the clock it replaces. The caller
// keeps ownership and must uninstall it before destroying it (the manual clocks below do so).
PD_API ProcessorClock* setProcessorClock(ProcessorClock* clock);
PD_API WallClock* setWallClock(WallClock* clock);

// A processor clock that moves only when told to. Uninstalls itself when destroyed.
class PD_API ManualProcessorClock final : public ProcessorClock {
 public:
  explicit ManualProcessorClock(std::clock_t start = 0) : ticks_(start) {}
  ~ManualProcessorClock() override;
  ManualProcessorClock(const ManualProcessorClock&) = delete;
  ManualProcessorClock& operator=(const ManualProcessorClock&) = delete;

  std::clock_t now() override { return ticks_.load(); }
  void set(std::clock_t ticks) { ticks_.store(ticks); }
  void advance(std::clock_t ticks) { ticks_.fetch_add(ticks); }

 private:
  std::atomic<std::clock_t> ticks_;
};

// A wall clock that moves only when told to. Uninstalls itself when destroyed.
class PD_API ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(Date start = Date{}) : seconds_(start.secondsSince1970) {}
  ~ManualWallClock() override;
  ManualWallClock(const ManualWallClock&) = delete;
  ManualWallClock& operator=(const ManualWallClock&) = delete;

  Date now() override { return Date{seconds_.load()}; }
  void set(Date date) { seconds_.store(date.secondsSince1970); }
  void advance(double seconds);

 private:
  std::atomic<double> seconds_;
};

}  // namespace kit
