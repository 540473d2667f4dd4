// The real clocks, the seams that replace them and the manual clocks for tests.
#include "host/kit/clock.h"

#include <chrono>

#include "host/kit/seam.h"

namespace kit {
namespace {

Seam<ProcessorClock> installedProcessorClock;
Seam<WallClock> installedWallClock;

}  // namespace

std::clock_t processorClock() {
  if (ProcessorClock* clock = installedProcessorClock.get()) {
    return clock->now();
  }
  return std::clock();
}

Date wallClockNow() {
  if (WallClock* clock = installedWallClock.get()) {
    return clock->now();
  }
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return Date{std::chrono::duration<double>(sinceEpoch).count()};
}

ProcessorClock* setProcessorClock(ProcessorClock* clock) {
  return installedProcessorClock.set(clock);
}

WallClock* setWallClock(WallClock* clock) {
  return installedWallClock.set(clock);
}

ManualProcessorClock::~ManualProcessorClock() {
  // A clock destroyed while installed would leave a dangling seam for the next reader.
  installedProcessorClock.remove(this);
}

ManualWallClock::~ManualWallClock() {
  installedWallClock.remove(this);
}

void ManualWallClock::advance(double seconds) {
  double current = seconds_.load();
  while (!seconds_.compare_exchange_weak(current, current + seconds)) {
  }
}

}  // namespace kit
