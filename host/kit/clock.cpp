// The real clocks, the seams that replace them and the manual clocks for tests.
#include "host/kit/clock.h"

#include <chrono>

namespace kit {
namespace {

std::atomic<ProcessorClock*> installedProcessorClock{nullptr};
std::atomic<WallClock*> installedWallClock{nullptr};

}  // namespace

std::clock_t processorClock() {
  if (ProcessorClock* clock = installedProcessorClock.load()) {
    return clock->now();
  }
  return std::clock();
}

Date wallClockNow() {
  if (WallClock* clock = installedWallClock.load()) {
    return clock->now();
  }
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return Date{std::chrono::duration<double>(sinceEpoch).count()};
}

ProcessorClock* setProcessorClock(ProcessorClock* clock) {
  return installedProcessorClock.exchange(clock);
}

WallClock* setWallClock(WallClock* clock) {
  return installedWallClock.exchange(clock);
}

ManualProcessorClock::~ManualProcessorClock() {
  // A clock destroyed while installed would leave a dangling seam for the next reader.
  ProcessorClock* self = this;
  installedProcessorClock.compare_exchange_strong(self, nullptr);
}

ManualWallClock::~ManualWallClock() {
  WallClock* self = this;
  installedWallClock.compare_exchange_strong(self, nullptr);
}

void ManualWallClock::advance(double seconds) {
  double current = seconds_.load();
  while (!seconds_.compare_exchange_weak(current, current + seconds)) {
  }
}

}  // namespace kit
