// Writes the six sound cues every plug-in bundle carries: short tones, 16-bit mono AIFF.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kLevel = 0.45;  // well below full scale, so cues never clip
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.02;  // the short fade that keeps a note end from clicking

struct Note {
  double hertz;
  int milliseconds;
};

struct Cue {
  const char* fileName;
  std::vector<Note> notes;
};

// Each cue by its sound: one note for a plain event, two rising for a switch, two falling for a
// drop or a miss, a low buzz pair for an error.
const std::vector<Cue> kCues = {
    {"Drop Sound.aiff", {{784.0, 60}, {523.25, 70}}},
    {"Error Sound.aiff", {{196.0, 70}, {196.0, 70}}},
    {"Insert Obj Sound.aiff", {{880.0, 90}}},
    {"No Obj Sound.aiff", {{392.0, 60}, {293.66, 80}}},
    {"Pick Sound.aiff", {{1318.5, 80}}},
    {"Switch Sound.aiff", {{587.33, 55}, {880.0, 65}}},
};

// A sine with a little third harmonic, shaped by a linear attack and release.
void appendNote(const Note& note, std::vector<short>& samples) {
  int count = kSampleRate * note.milliseconds / 1000;
  double attack = kAttackSeconds * kSampleRate;
  double release = kReleaseSeconds * kSampleRate;
  for (int i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double phase = 2.0 * std::numbers::pi * note.hertz * t;
    double wave = 0.85 * std::sin(phase) + 0.15 * std::sin(3.0 * phase);
    double envelope = std::min({1.0, i / attack, (count - 1 - i) / release});
    samples.push_back(static_cast<short>(std::lround(32767.0 * kLevel * envelope * wave)));
  }
}

bool writeCue(const Cue& cue, const std::filesystem::path& folder) {
  std::vector<short> samples;
  for (const Note& note : cue.notes) {
    appendNote(note, samples);
  }
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
  std::string path = (folder / cue.fileName).string();
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) {
    std::fprintf(stderr, "sound_cues: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  sf_count_t written =
      sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
  return written == static_cast<sf_count_t>(samples.size());
}

}  // namespace

// Usage: pd_gen_sound_cues FOLDER, which is created when missing.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const Cue& cue : kCues) {
    if (!writeCue(cue, folder)) {
      return 1;
    }
  }
  return 0;
}
