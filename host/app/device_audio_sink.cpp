// Cues played on the sound device through PulseAudio's simple API, on a worker thread.
#include "host/app/device_audio_sink.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <exception>
#include <vector>

#include "host/kit/log.h"

namespace pdhost {

DeviceAudioSink::DeviceAudioSink() : worker_([this] { run(); }) {
  previous_ = kit::setAudioSink(this);
}

DeviceAudioSink::~DeviceAudioSink() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  wake_.notify_one();
  worker_.join();
  kit::setAudioSink(previous_);
}

void DeviceAudioSink::play(const kit::PlayedSound& sound) {
  (previous_ != nullptr ? *previous_ : kit::recordingAudioSink()).play(sound);
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(sound.path);
  }
  wake_.notify_one();
}

void DeviceAudioSink::run() {
  bool deviceOpens = true;
  for (;;) {
    std::string path;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (stopping_) {
        return;
      }
      path = std::move(waiting_.front());
      waiting_.pop_front();
    }
    // Once no device opened, later cues are only recorded: one log line says so.
    if (deviceOpens) {
      deviceOpens = playFile(path);
    }
  }
}

bool DeviceAudioSink::playFile(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    return true;  // a file that does not decode says nothing about the device
  }
  std::vector<short> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t frames = sf_readf_short(file, samples.data(), info.frames);
  sf_close(file);
  if (frames <= 0 || info.channels <= 0 || info.channels > 255) {
    return true;
  }
  pa_sample_spec format{};
  format.format = PA_SAMPLE_S16NE;
  format.rate = static_cast<uint32_t>(info.samplerate);
  format.channels = static_cast<uint8_t>(info.channels);
  int error = 0;
  pa_simple* device = pa_simple_new(nullptr, "pdhost", PA_STREAM_PLAYBACK, nullptr, "cue", &format,
                                    nullptr, nullptr, &error);
  if (device == nullptr) {
    kit::log(std::string("pdhost: no sound device opened (") + pa_strerror(error) +
             "); cues are recorded only");
    return false;
  }
  const size_t bytes =
      static_cast<size_t>(frames) * static_cast<size_t>(info.channels) * sizeof(short);
  if (pa_simple_write(device, samples.data(), bytes, &error) == 0) {
    pa_simple_drain(device, &error);
  }
  pa_simple_free(device);
  return true;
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
