// An audio sink that plays the cues on the machine's sound device through PulseAudio, for pdhost
// --sound. Plays still reach the sink it replaced (the recording sink that dump reads), and the
// caller never waits: each cue starts at once on a stream of its own, so cues in quick succession
// sound together, and PulseAudio's own thread feeds them. It lives in the sound-device module,
// which pdhost opens only for --sound.
#pragma once

#include <pulse/context.h>
#include <pulse/mainloop-api.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host/kit/lazy_module.h"
#include "host/kit/sound.h"

namespace pdhost {

class DeviceAudioSink final : public kit::AudioSink {
 public:
  // How long the end of a session waits at most for the cues still playing: cues last a fraction
  // of a second, a device that takes longer is not answering.
  static constexpr std::chrono::milliseconds kFinishWait{5000};

  // Starts connecting to the sound server, without waiting, and becomes the current audio sink.
  // Throws when PulseAudio's main loop cannot be set up.
  DeviceAudioSink();
  // Restores the previous sink, lets the cues that are playing finish (kFinishWait at most), and
  // disconnects.
  ~DeviceAudioSink() override;
  DeviceAudioSink(const DeviceAudioSink&) = delete;
  DeviceAudioSink& operator=(const DeviceAudioSink&) = delete;

  void play(const kit::PlayedSound& sound) override;

 private:
  struct Cue;
  struct LoopDeleter {
    void operator()(pa_threaded_mainloop* loop) const { pa_threaded_mainloop_free(loop); }
  };
  struct ContextDeleter {
    void operator()(pa_context* context) const { pa_context_unref(context); }
  };

  // With the main loop locked, as every callback is.
  void start(Cue& cue);
  void finish(Cue& cue);
  void lose(const std::string& reason);
  bool busy() const { return !waiting_.empty() || !playing_.empty(); }

  static void onContextState(pa_context* context, void* self);
  static void onStreamState(pa_stream* stream, void* cue);
  static void onWritable(pa_stream* stream, size_t bytes, void* cue);
  static void onDrained(pa_stream* stream, int success, void* cue);
  static void onDeadline(pa_mainloop_api* api, pa_time_event* event, const struct timeval* now,
                         void* self);

  kit::AudioSink* previous_ = nullptr;
  // The context is released before the loop it runs on.
  std::unique_ptr<pa_threaded_mainloop, LoopDeleter> loop_;
  std::unique_ptr<pa_context, ContextDeleter> context_;
  bool deviceLost_ = false;                    // no server answered: cues are only recorded
  bool deadlinePassed_ = false;                // the end's wait is over
  std::vector<std::unique_ptr<Cue>> waiting_;  // played while the connection was being made
  std::vector<std::unique_ptr<Cue>> playing_;
};

}  // namespace pdhost

// The sound-device module's entry: a new DeviceAudioSink, owned by the caller; nullptr when it
// cannot start.
extern "C" PD_MODULE_ENTRY kit::AudioSink* pdhost_device_audio_sink();
