// The system log: one sink, one line per message. pdhost writes it to stderr or a file; tests
// capture it with LogCapture.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/kit/export.h"

namespace kit {

// Receives every log line, without a trailing newline. Called on whichever thread logs.
class PD_API LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(std::string_view line) = 0;
};

// Writes one line to the current sink (stderr when none is set).
PD_API void log(std::string_view line);

// Debug lines: traces for developers, off unless turned on. Callers go through logDebug, which
// tests the switch inline before anything is formatted, so a log that skips debug lines costs one
// relaxed load per call.
extern PD_API std::atomic<bool> debugLogging;
inline bool debugLogEnabled() {
  return debugLogging.load(std::memory_order_relaxed);
}
// Turns debug lines on or off for the whole process; returns the previous state.
PD_API bool setDebugLogging(bool on);
// Formats a printf-style line and writes it like log(); called only when debug lines are on.
PD_API void logDebugFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes a debug line, formatted as printf does, when debug lines are on; otherwise nothing.
template <typename... Args>
inline void logDebug(const char* format, Args... args) {
  if (debugLogEnabled()) {
    logDebugFormatted(format, args...);
  }
}

// Debug lines on while it lives, then back as they were.
class PD_API DebugLogScope {
 public:
  explicit DebugLogScope(bool on = true) : previous_(setDebugLogging(on)) {}
  ~DebugLogScope() { setDebugLogging(previous_); }
  DebugLogScope(const DebugLogScope&) = delete;
  DebugLogScope& operator=(const DebugLogScope&) = delete;

 private:
  bool previous_;
};

// Sets the sink; nullptr restores stderr. Returns the previous sink. The caller keeps ownership.
PD_API LogSink* setLogSink(LogSink* sink);

// Collects the lines logged while it lives, then restores the previous sink.
class PD_API LogCapture final : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void write(std::string_view line) override;
  std::vector<std::string> lines() const;
  // How many captured lines equal `line` exactly.
  int count(std::string_view line) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  LogSink* previous_;
};

}  // namespace kit
