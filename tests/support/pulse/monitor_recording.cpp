// Recording a sink's monitor on PulseAudio's main loop thread.
#include "tests/support/pulse/monitor_recording.h"

#include <pulse/error.h>

#include <thread>

namespace pdtest {
namespace {

// Polls `ready` every 5 ms under the loop's lock, since the main loop thread changes the states it
// reads; `ready` returns 1 for done, 0 for not yet and -1 for failed, and passing the limit counts
// as failed.
template <class Ready>
bool waitFor(pa_threaded_mainloop* loop, Ready ready, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    pa_threaded_mainloop_lock(loop);
    const int state = ready();
    pa_threaded_mainloop_unlock(loop);
    if (state != 0) {
      return state > 0;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

MonitorRecording::MonitorRecording(const std::string& address, const std::string& sink, int rate)
    : rate_(rate), loop_(pa_threaded_mainloop_new()) {
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "pdtest recorder");
  // PA_CONTEXT_NOAUTOSPAWN keeps a failed connect from starting a sound server of its own.
  if (pa_context_connect(context_, address.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
      pa_threaded_mainloop_start(loop_) < 0) {
    problem_ = "cannot connect to " + address;
    return;
  }
  const bool connected = waitFor(
      loop_,
      [this] {
        const pa_context_state_t state = pa_context_get_state(context_);
        return state == PA_CONTEXT_READY ? 1 : PA_CONTEXT_IS_GOOD(state) ? 0 : -1;
      },
      std::chrono::seconds(5));
  if (!connected) {
    problem_ = "no connection to " + address;
    return;
  }
  const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<uint32_t>(rate), 1};
  pa_buffer_attr buffer{};
  // -1 leaves the buffer's upper bound to the server; fragsize asks for 10 ms in bytes, as at
  // 48000 Hz: 48000 / 100 * 2 = 960.
  buffer.maxlength = static_cast<uint32_t>(-1);
  buffer.fragsize = static_cast<uint32_t>(rate / 100 * 2);
  const std::string monitor = sink + ".monitor";
  // The loop thread is already running, so stream setup takes its lock, and the read callback is
  // set before connecting so that no data arrives without it.
  pa_threaded_mainloop_lock(loop_);
  stream_ = pa_stream_new(context_, "monitor", &format, nullptr);
  pa_stream_set_read_callback(stream_, onReadable, this);
  const int connecting =
      pa_stream_connect_record(stream_, monitor.c_str(), &buffer, PA_STREAM_ADJUST_LATENCY);
  pa_threaded_mainloop_unlock(loop_);
  const bool standing =
      connecting == 0 &&
      waitFor(
          loop_,
          [this] {
            const pa_stream_state_t state = pa_stream_get_state(stream_);
            return state == PA_STREAM_READY ? 1 : PA_STREAM_IS_GOOD(state) ? 0 : -1;
          },
          std::chrono::seconds(5));
  if (!standing) {
    problem_ = "cannot record " + monitor;
  }
}

// The loop stops first so that no callback runs while the stream and context are released, and it
// is freed last; the null checks cover a constructor that gave up early.
MonitorRecording::~MonitorRecording() {
  if (loop_ != nullptr) {
    pa_threaded_mainloop_stop(loop_);
  }
  if (stream_ != nullptr) {
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
  }
  if (context_ != nullptr) {
    pa_context_disconnect(context_);
    pa_context_unref(context_);
  }
  if (loop_ != nullptr) {
    pa_threaded_mainloop_free(loop_);
  }
}

std::vector<short> MonitorRecording::stop(std::chrono::milliseconds more,
                                          std::chrono::milliseconds limit) {
  // With one channel, frames equal samples: at 48000 Hz, `more` of 200 ms adds 9600 to the count
  // so far.
  const size_t wanted = recordedFrames() + static_cast<size_t>(rate_ * more.count() / 1000);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (recordedFrames() < wanted && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pa_threaded_mainloop_lock(loop_);
  // Clearing the callback under the lock stops further appends, so the copy is the final
  // recording.
  pa_stream_set_read_callback(stream_, nullptr, nullptr);
  std::vector<short> samples = samples_;
  pa_threaded_mainloop_unlock(loop_);
  return samples;
}

size_t MonitorRecording::recordedFrames() {
  pa_threaded_mainloop_lock(loop_);
  const size_t frames = samples_.size();
  pa_threaded_mainloop_unlock(loop_);
  return frames;
}

void MonitorRecording::onReadable(pa_stream* stream, size_t, void* self) {
  auto* recording = static_cast<MonitorRecording*>(self);
  const void* data = nullptr;
  size_t bytes = 0;
  // Each peek must be followed by a drop; a null pointer with a size marks a hole in the stream,
  // which is filled with that many silent samples.
  while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 &&
         bytes > 0) {
    const auto* samples = static_cast<const short*>(data);
    if (samples == nullptr) {
      recording->samples_.insert(recording->samples_.end(), bytes / sizeof(short), 0);  // a hole
    } else {
      recording->samples_.insert(recording->samples_.end(), samples,
                                 samples + bytes / sizeof(short));
    }
    pa_stream_drop(stream);
  }
}

}  // namespace pdtest
