// An audio sink that plays the cues on the machine's sound device through PulseAudio's simple
// API, for pdhost --sound. Plays still reach the sink it replaced (the recording sink that dump
// reads), and the caller never waits: a worker thread decodes and plays the cues in turn. It lives
// in the sound-device module, which pdhost opens only for --sound.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "host/kit/lazy_module.h"
#include "host/kit/sound.h"

namespace pdhost {

class DeviceAudioSink final : public kit::AudioSink {
 public:
  // Becomes the current audio sink while it lives.
  DeviceAudioSink();
  // Waits for the cue being played, drops those still waiting, and restores the previous sink.
  ~DeviceAudioSink() override;
  DeviceAudioSink(const DeviceAudioSink&) = delete;
  DeviceAudioSink& operator=(const DeviceAudioSink&) = delete;

  void play(const kit::PlayedSound& sound) override;

 private:
  void run();
  // Plays one file to its end; false when no device could be opened.
  bool playFile(const std::string& path);

  kit::AudioSink* previous_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> waiting_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace pdhost

// The sound-device module's entry: a new DeviceAudioSink, owned by the caller; nullptr when it
// cannot start.
extern "C" PD_MODULE_ENTRY kit::AudioSink* pdhost_device_audio_sink();
