// The sound-file module: an audio file's format and samples read with libsndfile.
#include <sndfile.h>

#include <memory>

#include "host/kit/sound_file.h"

namespace {

// Closes a libsndfile handle when it goes out of scope.
struct SoundFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

bool copySamples(SNDFILE* file, const SF_INFO& info, std::vector<short>& samples,
                 std::int64_t largestSampleCount) {
  const std::int64_t count = static_cast<std::int64_t>(info.frames) * info.channels;
  if (count < 0 || count > largestSampleCount) {
    return false;
  }
  samples.resize(static_cast<std::size_t>(count));
  const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
  return read == info.frames;
}

}  // namespace

bool pdhost_read_sound_file(const char* path, kit::SoundFileFacts* facts,
                            std::vector<short>* samples, std::int64_t largestSampleCount) {
  SF_INFO info{};
  const SoundFile file(sf_open(path, SFM_READ, &info));
  if (!file || info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
    return false;
  }
  facts->channels = info.channels;
  facts->sampleRate = info.samplerate;
  facts->frames = info.frames;
  try {
    return samples == nullptr || copySamples(file.get(), info, *samples, largestSampleCount);
  } catch (...) {
    return false;  // no exception crosses into the host through a module's entry
  }
}
