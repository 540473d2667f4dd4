// The sound-file module's entry: libsndfile's reading of an audio file, opened at the first sound.
#pragma once

#include <cstdint>
#include <vector>

#include "host/kit/lazy_module.h"

namespace kit {

// What an audio file holds, as libsndfile reads it.
struct SoundFileFacts {
  int channels = 0;
  int sampleRate = 0;
  std::int64_t frames = 0;
};

}  // namespace kit

// Reads the format of the audio file at `path` into `facts` and, when `samples` is not null, all
// its samples as interleaved 16-bit integers, refusing a file of more than `largestSampleCount`.
// False when libsndfile cannot open the file, its format makes no sense, or the samples cannot
// be read whole.
extern "C" PD_MODULE_ENTRY bool pdhost_read_sound_file(const char* path, kit::SoundFileFacts* facts,
                                                       std::vector<short>* samples,
                                                       std::int64_t largestSampleCount);
