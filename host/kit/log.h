// The system log: one sink, one line per message. pdhost writes it to stderr or a file; tests
// capture it with LogCapture.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Receives every log line, without a trailing newline. Called on whichever thread logs.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(std::string_view line) = 0;
};

// Writes one line to the current sink (stderr when none is set).
void log(std::string_view line);

// Sets the sink; nullptr restores stderr. Returns the previous sink. The caller keeps ownership.
LogSink* setLogSink(LogSink* sink);

// Collects the lines logged while it lives, then restores the previous sink.
class LogCapture final : public LogSink {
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
