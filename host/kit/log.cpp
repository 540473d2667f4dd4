// The system log sink and its capture for tests.
#include "host/kit/log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace kit {
namespace {

// Null means stderr. The pointer is atomic so that log() on any thread reads one sink without
// taking a lock.
std::atomic<LogSink*> currentSink{nullptr};
std::mutex stderrMutex;

}  // namespace

void log(std::string_view line) {
  if (LogSink* sink = currentSink.load()) {
    sink->write(line);
    return;
  }
  // The lock guards only the stderr path, keeping concurrent lines whole; a sink guards itself, as
  // LogCapture does.
  std::lock_guard<std::mutex> lock(stderrMutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

std::atomic<bool> debugLogging{false};

bool setDebugLogging(bool on) {
  return debugLogging.exchange(on);
}

void logDebugFormatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // A first pass with no buffer measures the text. It uses a copy because a va_list consumed once
  // cannot be reused. For example, "x=%d" with 42 gives 4, so a 5-byte buffer holds the
  // terminating NUL, which the logged view leaves out.
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A formatting failure drops the line without a word.
  if (size < 0) {
    va_end(args);
    return;
  }
  std::vector<char> text(static_cast<size_t>(size) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  log(std::string_view(text.data(), static_cast<size_t>(size)));
}

LogSink* setLogSink(LogSink* sink) {
  return currentSink.exchange(sink);
}

// Installs itself and keeps the sink it replaced, so captures nest when they are destroyed in
// reverse order.
LogCapture::LogCapture() : previous_(setLogSink(this)) {}

LogCapture::~LogCapture() {
  setLogSink(previous_);
}

void LogCapture::write(std::string_view line) {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.emplace_back(line);
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // A copy made under the lock, so other threads may keep writing while the caller reads it.
  return lines_;
}

int LogCapture::count(std::string_view line) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

}  // namespace kit
