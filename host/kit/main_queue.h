// The main queue: work handed to the main thread, run in posting order by the main run loop.
#pragma once

#include <functional>

#include "host/kit/export.h"

namespace kit {

class PD_API MainQueue {
 public:
  // Queues `block` to run on the main run loop's thread after everything queued before it.
  // Safe from any thread; returns at once. An empty block is ignored.
  static void async(std::function<void()> block);
};

}  // namespace kit
