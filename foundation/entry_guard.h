// The guard every entry function runs its body in, so that no exception crosses into the host.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "host/kit/log.h"

namespace suite {

// Runs `body` and returns its result; if it throws, logs "<entry> failed: <reason>" and returns
// `failure`. The host calls entry functions through extern "C" and cannot catch C++ exceptions,
// so one escaping would end the process. Logging itself may throw (out of memory): then nothing
// is logged and `failure` is still returned.
template <typename Result, typename Body>
Result GuardedEntry(std::string_view entry, Result failure, Body&& body) noexcept {
  std::string reason;
  try {
    return body();
  } catch (const std::exception& error) {
    try {
      reason = error.what();
    } catch (...) {
    }
  } catch (...) {
    try {
      reason = "unknown exception";
    } catch (...) {
    }
  }
  try {
    kit::log(std::string(entry) + " failed: " + reason);
  } catch (...) {
  }
  return failure;
}

}  // namespace suite
