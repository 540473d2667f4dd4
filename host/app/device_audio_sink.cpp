// Cues played on the sound device through PulseAudio's asynchronous API: one connection, one
// playback stream per cue, all fed by PulseAudio's main loop thread.
#include "host/app/device_audio_sink.h"

#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/sample.h>
#include <sndfile.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "host/kit/log.h"

namespace pdhost {

// One cue: its samples, how much of them the stream has taken, the stream and its drain.
struct DeviceAudioSink::Cue {
  DeviceAudioSink* sink = nullptr;
  pa_sample_spec format{};
  std::vector<short> samples;
  size_t written = 0;  // bytes
  pa_stream* stream = nullptr;
  pa_operation* drain = nullptr;

  size_t bytes() const { return samples.size() * sizeof(short); }
};

namespace {

// The cue's samples as 16-bit frames; nullptr for a file that does not decode, which says nothing
// about the device.
std::vector<short> decode(const std::string& path, pa_sample_spec& format) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    return {};
  }
  format.format = PA_SAMPLE_S16NE;
  format.rate = info.samplerate > 0 ? static_cast<uint32_t>(info.samplerate) : 0;
  format.channels = info.channels > 0 && info.channels <= static_cast<int>(PA_CHANNELS_MAX)
                        ? static_cast<uint8_t>(info.channels)
                        : 0;
  std::vector<short> samples;
  if (info.frames > 0 && pa_sample_spec_valid(&format) != 0) {
    samples.resize(static_cast<size_t>(info.frames) * format.channels);
    const sf_count_t frames = sf_readf_short(file, samples.data(), info.frames);
    samples.resize(frames > 0 ? static_cast<size_t>(frames) * format.channels : 0);
  }
  sf_close(file);
  return samples;
}

}  // namespace

DeviceAudioSink::DeviceAudioSink() : loop_(pa_threaded_mainloop_new()) {
  if (!loop_) {
    throw std::runtime_error("no PulseAudio main loop");
  }
  context_.reset(pa_context_new(pa_threaded_mainloop_get_api(loop_.get()), "pdhost"));
  if (!context_) {
    throw std::runtime_error("no PulseAudio context");
  }
  pa_context_set_state_callback(context_.get(), onContextState, this);
  // A cue never starts a sound server of its own: it plays where one is running.
  if (pa_context_connect(context_.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    lose(pa_strerror(pa_context_errno(context_.get())));
  }
  if (pa_threaded_mainloop_start(loop_.get()) < 0) {
    throw std::runtime_error("the PulseAudio main loop does not start");
  }
  previous_ = kit::setAudioSink(this);
}

DeviceAudioSink::~DeviceAudioSink() {
  kit::setAudioSink(previous_);
  pa_threaded_mainloop_lock(loop_.get());
  pa_time_event* deadline = pa_context_rttime_new(
      context_.get(),
      pa_rtclock_now() + static_cast<pa_usec_t>(std::chrono::microseconds(kFinishWait).count()),
      onDeadline, this);
  while (busy() && !deadlinePassed_) {
    pa_threaded_mainloop_wait(loop_.get());
  }
  pa_threaded_mainloop_get_api(loop_.get())->time_free(deadline);
  waiting_.clear();
  while (!playing_.empty()) {
    finish(*playing_.back());
  }
  pa_context_set_state_callback(context_.get(), nullptr, nullptr);
  pa_context_disconnect(context_.get());
  pa_threaded_mainloop_unlock(loop_.get());
  pa_threaded_mainloop_stop(loop_.get());
}

void DeviceAudioSink::play(const kit::PlayedSound& sound) {
  (previous_ != nullptr ? *previous_ : kit::recordingAudioSink()).play(sound);
  auto cue = std::make_unique<Cue>();
  cue->sink = this;
  cue->samples = decode(sound.path, cue->format);
  if (cue->samples.empty()) {
    return;
  }
  pa_threaded_mainloop_lock(loop_.get());
  if (!deviceLost_) {
    if (pa_context_get_state(context_.get()) == PA_CONTEXT_READY) {
      Cue& started = *cue;
      playing_.push_back(std::move(cue));
      start(started);
    } else {
      waiting_.push_back(std::move(cue));  // starts when the connection is made
    }
  }
  pa_threaded_mainloop_unlock(loop_.get());
}

void DeviceAudioSink::start(Cue& cue) {
  cue.stream = pa_stream_new(context_.get(), "cue", &cue.format, nullptr);
  if (cue.stream == nullptr) {
    finish(cue);
    return;
  }
  pa_stream_set_state_callback(cue.stream, onStreamState, &cue);
  pa_stream_set_write_callback(cue.stream, onWritable, &cue);
  if (pa_stream_connect_playback(cue.stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr,
                                 nullptr) < 0) {
    finish(cue);
  }
}

void DeviceAudioSink::finish(Cue& cue) {
  if (cue.drain != nullptr) {
    pa_operation_cancel(cue.drain);
    pa_operation_unref(cue.drain);
  }
  if (cue.stream != nullptr) {
    pa_stream_set_state_callback(cue.stream, nullptr, nullptr);
    pa_stream_set_write_callback(cue.stream, nullptr, nullptr);
    pa_stream_disconnect(cue.stream);
    pa_stream_unref(cue.stream);
  }
  std::erase_if(playing_, [&cue](const std::unique_ptr<Cue>& each) { return each.get() == &cue; });
  pa_threaded_mainloop_signal(loop_.get(), 0);
}

void DeviceAudioSink::lose(const std::string& reason) {
  if (!deviceLost_) {
    deviceLost_ = true;
    kit::log("pdhost: no sound device opened (" + reason + "); cues are recorded only");
  }
  waiting_.clear();
  pa_threaded_mainloop_signal(loop_.get(), 0);
}

void DeviceAudioSink::onContextState(pa_context* context, void* self) {
  auto* sink = static_cast<DeviceAudioSink*>(self);
  switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
      std::vector<std::unique_ptr<Cue>> waiting = std::move(sink->waiting_);
      sink->waiting_.clear();
      for (std::unique_ptr<Cue>& cue : waiting) {
        Cue& started = *cue;
        sink->playing_.push_back(std::move(cue));
        sink->start(started);
      }
      break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      // The streams fail with the connection and finish themselves.
      sink->lose(pa_strerror(pa_context_errno(context)));
      break;
    default:
      break;
  }
}

void DeviceAudioSink::onStreamState(pa_stream* stream, void* cue) {
  const pa_stream_state_t state = pa_stream_get_state(stream);
  if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
    auto* playing = static_cast<Cue*>(cue);
    playing->sink->finish(*playing);
  }
}

// Gives the stream as much of the cue as it asks for; once all is given, drains it, so that a cue
// shorter than the server's buffer starts at once too.
void DeviceAudioSink::onWritable(pa_stream* stream, size_t bytes, void* cue) {
  auto* playing = static_cast<Cue*>(cue);
  const size_t count = std::min(bytes, playing->bytes() - playing->written);
  const auto* data = reinterpret_cast<const unsigned char*>(playing->samples.data());
  if (count > 0 &&
      pa_stream_write(stream, data + playing->written, count, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
    playing->sink->finish(*playing);
    return;
  }
  playing->written += count;
  if (playing->written == playing->bytes()) {
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    playing->drain = pa_stream_drain(stream, onDrained, playing);
    if (playing->drain == nullptr) {
      playing->sink->finish(*playing);
    }
  }
}

void DeviceAudioSink::onDrained(pa_stream*, int, void* cue) {
  auto* played = static_cast<Cue*>(cue);
  pa_operation_unref(played->drain);  // done: nothing left to cancel
  played->drain = nullptr;
  played->sink->finish(*played);
}

void DeviceAudioSink::onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*,
                                 void* self) {
  auto* sink = static_cast<DeviceAudioSink*>(self);
  sink->deadlinePassed_ = true;
  pa_threaded_mainloop_signal(sink->loop_.get(), 0);
}

}  // namespace pdhost

kit::AudioSink* pdhost_device_audio_sink() {
  try {
    return new pdhost::DeviceAudioSink;
  } catch (const std::exception& failure) {
    kit::log(std::string("pdhost: the sound device cannot be used (") + failure.what() + ")");
    return nullptr;  // no exception crosses into the host through a module's entry
  }
}
