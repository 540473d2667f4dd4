// Cues on a real sound server: pdhost --sound starts each cue at once on a stream of its own, so
// cues in quick succession sound together, and at the end of the session lets the cues still
// playing finish. The test starts its own PulseAudio server, whose null sink plays at the pace of
// a device, and records the sink's monitor. The cue is a fixture of half a second at one constant
// level, so that each recorded sample tells how many cues sounded at that moment.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/pdhost_runner.h"
#include "tests/support/pulse/monitor_recording.h"
#include "tests/support/pulse/sound_server.h"

namespace pdtest {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kProbeTool =
    std::filesystem::path(PD_TEST_BUNDLES_DIR) / "ProbeTool.bundle";
constexpr short kLevel = 8000;
constexpr long kCueFrames = SoundServer::kRate / 2;

void writeCue(const std::filesystem::path& file) {
  SF_INFO info{};
  info.samplerate = SoundServer::kRate;
  info.channels = 1;
  info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
  SNDFILE* cue = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(cue, nullptr) << sf_strerror(nullptr);
  const std::vector<short> samples(kCueFrames, kLevel);
  EXPECT_EQ(sf_write_short(cue, samples.data(), kCueFrames), kCueFrames);
  sf_close(cue);
}

// How many cues sounded at each recorded frame.
struct Heard {
  std::vector<long> cues;

  long framesWithAtLeast(long count) const {
    return std::count_if(cues.begin(), cues.end(), [count](long c) { return c >= count; });
  }
  // Every cue's frames that reached the sink, added up.
  long cueFrames() const {
    long total = 0;
    for (long c : cues) {
      total += c;
    }
    return total;
  }
};

class SoundDeviceSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!server_.running()) {
      GTEST_SKIP() << "no PulseAudio server could start here, so no cue can be heard: "
                   << server_.problem();
    }
    ::setenv("PULSE_SERVER", server_.address().c_str(), 1);
    // The probe tool's bundle with the fixture as its "Insert Obj Sound", played at each commit.
    std::filesystem::copy(kProbeTool, bundle_, std::filesystem::copy_options::recursive);
    writeCue(bundle_ / "Contents" / "Resources" / "Insert Obj Sound.aiff");
  }
  void TearDown() override { ::unsetenv("PULSE_SERVER"); }

  // Plays `script` with --sound while the sink is recorded, until a while after pdhost ended.
  Heard play(const std::string& script) {
    MonitorRecording recording(server_.address(), SoundServer::kSink, SoundServer::kRate);
    EXPECT_TRUE(recording.recording()) << recording.problem();
    const PdhostRun run = runPdhost(
        dir_, {"--bundle", bundle_.string(), "--sound", dir_.write("s.session", script).string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesStartingWith(run.log, "pdhost: no sound device").size(), 0u) << run.log;
    Heard heard;
    if (recording.recording()) {
      for (short sample : recording.stop(300ms, 5s)) {
        heard.cues.push_back(std::lround(static_cast<double>(sample) / kLevel));
      }
    }
    return heard;
  }

  SoundServer server_;
  TempDir dir_;
  std::filesystem::path bundle_ = dir_.path() / "ProbeTool.bundle";
};

TEST_F(SoundDeviceSessionTest, TwoCuesTenMillisecondsApartSoundTogetherAndBothWhole) {
  const Heard heard = play(
      "drawing\ntool \"Probe Line Tool\"\n"
      "click 0 0\nclick 5 0\nrun 10ms\nclick 0 0\nclick 5 5\n");
  // One after the other, no frame would hold both; together, nearly all of them do.
  EXPECT_GE(heard.framesWithAtLeast(2), kCueFrames / 2);
  // The second cue, played just before the end, is heard to its end like the first. A few
  // milliseconds may be lost where the sink starts.
  EXPECT_GE(heard.cueFrames(), 2 * kCueFrames * 9 / 10);
  EXPECT_LE(heard.cueFrames(), 2 * kCueFrames);
}

TEST_F(SoundDeviceSessionTest, ACuePlayedJustBeforeTheEndIsHeardWhole) {
  const Heard heard = play("drawing\ntool \"Probe Line Tool\"\nclick 0 0\nclick 5 0\n");
  EXPECT_GE(heard.cueFrames(), kCueFrames * 9 / 10);
  EXPECT_LE(heard.cueFrames(), kCueFrames);
  EXPECT_EQ(heard.framesWithAtLeast(2), 0);
}

}  // namespace
}  // namespace pdtest
