// The system log sink and its capture for tests.
#include "host/kit/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace kit {
namespace {

std::atomic<LogSink*> currentSink{nullptr};
std::mutex stderrMutex;

}  // namespace

void log(std::string_view line) {
  if (LogSink* sink = currentSink.load()) {
    sink->write(line);
    return;
  }
  std::lock_guard<std::mutex> lock(stderrMutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

LogSink* setLogSink(LogSink* sink) {
  return currentSink.exchange(sink);
}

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
