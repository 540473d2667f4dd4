// The main queue, a thin face of the main run loop.
#include "host/kit/main_queue.h"

#include "host/kit/run_loop.h"

namespace kit {

void MainQueue::async(std::function<void()> block) {
  RunLoop::main().post(std::move(block));
}

}  // namespace kit
