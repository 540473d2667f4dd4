// Brevand's sound cues: each plays its own file from Brevand's bundle, found by identifier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sound/sound_cues.h"
#include "host/kit/bundle.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"

namespace {

// The bundle is registered as the host registers it when loading, and nothing more: the host
// never initialises the plug-in here, and the cues must work all the same.
class SoundCueTest : public testing::Test {
 protected:
  void SetUp() override {
    bundle_ = kit::Bundle::load(PD_BUNDLES_DIR "/Brevand.bundle");
    ASSERT_NE(bundle_, nullptr);
    ASSERT_EQ(kit::Bundle::withIdentifier("com.zentak.Brevand"), bundle_);
  }
  std::string resource(const std::string& file) const {
    return bundle_->resourcePath() + "/" + file;
  }

  kit::Bundle* bundle_ = nullptr;
};

struct Cue {
  const char* function;
  void (*play)();
  const char* file;
};

const Cue kCues[] = {
    {"PlayInserObjectSound", &PlayInserObjectSound, "Insert Obj Sound.aiff"},
    {"PlaySwitchSound", &PlaySwitchSound, "Switch Sound.aiff"},
    {"PlayDropSound", &PlayDropSound, "Drop Sound.aiff"},
    {"PlayErrorSound", &PlayErrorSound, "Error Sound.aiff"},
    {"PlayNoObjectSound", &PlayNoObjectSound, "No Obj Sound.aiff"},
    {"PlayPickSound", &PlayPickSound, "Pick Sound.aiff"},
};

TEST_F(SoundCueTest, EachCuePlaysItsOwnFileFromTheBundleBeforeTheHostInitialisesThePlugIn) {
  for (const Cue& cue : kCues) {
    kit::LogCapture log;
    kit::AudioCapture audio;
    cue.play();
    ASSERT_EQ(audio.played().size(), 1u) << cue.function;
    EXPECT_EQ(audio.played()[0].path, resource(cue.file)) << cue.function;
    EXPECT_TRUE(log.lines().empty()) << cue.function;
  }
}

TEST_F(SoundCueTest, AMissingFileLogsItsFullPathOncePerCallAndPlaysNothing) {
  kit::LogCapture log;
  kit::AudioCapture audio;
  const std::string line = "Zentak Mensor: Sound did not load: " + resource("Missing Sound.aiff");
  PlaySound("Missing Sound.aiff");
  EXPECT_EQ(log.lines(), std::vector<std::string>{line});
  PlaySound("Missing Sound.aiff");
  EXPECT_EQ(log.count(line), 2);
  EXPECT_TRUE(audio.played().empty());
}

TEST_F(SoundCueTest, TwoCuesInARowBothStart) {
  kit::AudioCapture audio;
  PlaySwitchSound();
  PlaySwitchSound();
  PlayErrorSound();
  EXPECT_EQ(audio.names(),
            (std::vector<std::string>{"Switch Sound", "Switch Sound", "Error Sound"}));
}

TEST_F(SoundCueTest, NewSoundLoadsWithoutPlaying) {
  kit::LogCapture log;
  kit::AudioCapture audio;
  auto sound = NewSound("Pick Sound.aiff");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->path(), resource("Pick Sound.aiff"));
  EXPECT_TRUE(audio.played().empty());
  EXPECT_EQ(NewSound("Nowhere.aiff"), nullptr);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Zentak Mensor: Sound did not load: " +
                                                  resource("Nowhere.aiff")});
}

// The generated cues are what the build promises: short mono tones.
TEST_F(SoundCueTest, TheBundledCuesAreShortMonoTones) {
  for (const Cue& cue : kCues) {
    auto sound = kit::Sound::initWithContentsOfFile(resource(cue.file), false);
    ASSERT_NE(sound, nullptr) << cue.file;
    EXPECT_EQ(sound->channels(), 1) << cue.file;
    EXPECT_GT(sound->duration(), 0.05) << cue.file;
    EXPECT_LT(sound->duration(), 0.2) << cue.file;
  }
}

}  // namespace
