// Sounds of the platform stand-in: an audio file checked with libsndfile, played through a
// replaceable audio sink that by default records what played.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/kit/export.h"

namespace kit {

// One play of a sound as the sink receives it.
struct PD_API PlayedSound {
  std::string name;  // the file name without folder and extension: "Drop Sound"
  std::string path;  // the file it was loaded from
};

// Where sounds go when they play. play() must return at once: the caller does not wait for the
// sound to end. Called on whichever thread plays the sound.
class PD_API AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void play(const PlayedSound& sound) = 0;
};

// A sound loaded from an audio file (AIFF, or any other kind libsndfile reads).
class PD_API Sound {
 public:
  // Loads the sound at `path`. By reference, only the file's format is read now and the file
  // stays the sound's source; otherwise the samples are copied into memory as well. A missing,
  // unreadable or non-audio file gives nullptr, as does a damaged AIFF (cut short, chunk sizes
  // beyond the file, a sample rate that is no finite number). Nothing is logged, except once
  // when the sound-file module cannot be opened.
  static std::unique_ptr<Sound> initWithContentsOfFile(const std::string& path, bool byReference);

  const std::string& path() const { return path_; }
  // The file name without folder and extension: the cue's name.
  std::string name() const;
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::int64_t frames() const { return frames_; }
  double duration() const;

  // Starts playing through the current audio sink and returns at once, true when it started.
  // Playing again while a play is under way starts another one.
  bool play() const;

 private:
  Sound() = default;

  std::string path_;
  int channels_ = 0;
  int sampleRate_ = 0;
  std::int64_t frames_ = 0;
  std::vector<short> samples_;  // the copied samples, empty by reference
};

// Sets the sink that plays go to; nullptr restores the recording sink. Returns the previous one
// (nullptr when it was the recording sink). The caller keeps ownership.
PD_API AudioSink* setAudioSink(AudioSink* sink);

// The sink that is used when none is set: it records every play, in order, for pdhost's dump
// and trace. A custom sink may pass plays on to it.
PD_API AudioSink& recordingAudioSink();
// The plays the recording sink has received so far, oldest first.
PD_API std::vector<PlayedSound> playedSounds();
// Forgets the recorded plays (pdhost's dump shows only what played since the last one).
PD_API void clearPlayedSounds();

// Records the plays made while it lives in place of the current sink, then restores it.
class PD_API AudioCapture final : public AudioSink {
 public:
  AudioCapture();
  ~AudioCapture() override;
  AudioCapture(const AudioCapture&) = delete;
  AudioCapture& operator=(const AudioCapture&) = delete;

  void play(const PlayedSound& sound) override;
  std::vector<PlayedSound> played() const;
  // The names of the plays, oldest first.
  std::vector<std::string> names() const;

 private:
  mutable std::mutex mutex_;
  std::vector<PlayedSound> played_;
  AudioSink* previous_;
};

}  // namespace kit
