// Sounds read with libsndfile (through its module, opened at the first sound) and the audio sink
// they play through, recording by default.
#include "host/kit/sound.h"

#include <atomic>
#include <filesystem>
#include <optional>

#include "host/kit/aiff_check.h"
#include "host/kit/lazy_module.h"
#include "host/kit/sound_file.h"

namespace kit {
namespace {

// A copied sound keeps its samples in memory; cues last a fraction of a second, so a file
// beyond this many samples is refused rather than read whole.
constexpr std::int64_t kLargestCopiedSampleCount = 16 * 1024 * 1024;

class RecordingSink final : public AudioSink {
 public:
  void play(const PlayedSound& sound) override {
    std::lock_guard<std::mutex> lock(mutex_);
    played_.push_back(sound);
  }
  std::vector<PlayedSound> played() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return played_;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    played_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<PlayedSound> played_;
};

// Never destroyed: plug-ins may play a cue from their own statics while the process exits.
RecordingSink& recorder() {
  static RecordingSink* sink = new RecordingSink;
  return *sink;
}

std::atomic<AudioSink*> customSink{nullptr};

}  // namespace

std::unique_ptr<Sound> Sound::initWithContentsOfFile(const std::string& path, bool byReference) {
  // libsndfile opens an AIFF cut short or with sizes beyond the file and reports frames that are
  // not there: such a cue would be recorded as played although it cannot sound.
  const std::optional<bool> aiff = isAiffFile(path);
  if (!aiff || (*aiff && !aiffIsWhole(path))) {
    return nullptr;
  }
  std::string error;
  auto* read = moduleEntry<decltype(pdhost_read_sound_file)>(Module::soundFiles,
                                                             "pdhost_read_sound_file", error);
  if (read == nullptr) {
    return nullptr;  // the module's first failure is logged once
  }
  std::unique_ptr<Sound> sound(new Sound);
  SoundFileFacts facts;
  if (!read(path.c_str(), &facts, byReference ? nullptr : &sound->samples_,
            kLargestCopiedSampleCount)) {
    return nullptr;
  }
  sound->path_ = path;
  sound->channels_ = facts.channels;
  sound->sampleRate_ = facts.sampleRate;
  sound->frames_ = facts.frames;
  return sound;
}

std::string Sound::name() const {
  return std::filesystem::path(path_).stem().string();
}

double Sound::duration() const {
  return static_cast<double>(frames_) / static_cast<double>(sampleRate_);
}

bool Sound::play() const {
  PlayedSound played{name(), path_};
  AudioSink* sink = customSink.load();
  (sink ? *sink : recordingAudioSink()).play(played);
  return true;
}

AudioSink* setAudioSink(AudioSink* sink) {
  return customSink.exchange(sink);
}

AudioSink& recordingAudioSink() {
  return recorder();
}

std::vector<PlayedSound> playedSounds() {
  return recorder().played();
}

void clearPlayedSounds() {
  recorder().clear();
}

AudioCapture::AudioCapture() : previous_(setAudioSink(this)) {}

AudioCapture::~AudioCapture() {
  setAudioSink(previous_);
}

void AudioCapture::play(const PlayedSound& sound) {
  std::lock_guard<std::mutex> lock(mutex_);
  played_.push_back(sound);
}

std::vector<PlayedSound> AudioCapture::played() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return played_;
}

std::vector<std::string> AudioCapture::names() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> result;
  for (const PlayedSound& sound : played_) {
    result.push_back(sound.name);
  }
  return result;
}

}  // namespace kit
