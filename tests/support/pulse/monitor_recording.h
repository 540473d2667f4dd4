// Records what a sound server's sink plays, through the sink's monitor, as mono 16-bit samples
// at the sink's rate. It asks for 10 ms fragments, which also keeps the sink rendering at the
// pace of the clock rather than seconds ahead.
#pragma once

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <chrono>
#include <string>
#include <vector>

namespace pdtest {

class MonitorRecording {
 public:
  // Starts recording the monitor of `sink` on the server at `address`, waiting (5 s at most)
  // until the recording stream stands.
  MonitorRecording(const std::string& address, const std::string& sink, int rate);
  ~MonitorRecording();
  MonitorRecording(const MonitorRecording&) = delete;
  MonitorRecording& operator=(const MonitorRecording&) = delete;

  bool recording() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  // Records `more` of sound on top of what came so far (giving up after `limit`), stops, and
  // returns every sample recorded.
  std::vector<short> stop(std::chrono::milliseconds more, std::chrono::milliseconds limit);

 private:
  static void onReadable(pa_stream* stream, size_t bytes, void* self);
  size_t recordedFrames();

  int rate_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  std::vector<short> samples_;  // guarded by the loop's lock
  std::string problem_;
};

}  // namespace pdtest
