// Brevand's sound cues: each plays its own file from Brevand's bundle, found by identifier.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "foundation/sound/sound_cues.h"
#include "host/kit/bundle.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"
#include "tests/support/fresh_process.h"

namespace {

namespace fs = std::filesystem;

const char* const kBrevandBundle = PD_BUNDLES_DIR "/Brevand.bundle";

// The bundle is registered as the host registers it when loading, and nothing more: the host
// never initialises the plug-in here, and the cues must work all the same.
class SoundCueTest : public testing::Test {
 protected:
  void SetUp() override {
    bundle_ = kit::Bundle::load(kBrevandBundle);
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

// Tones that sound alike would not tell a drop from an error: no two cue files are the same.
TEST_F(SoundCueTest, TheSixBundledCuesAreDistinct) {
  std::set<std::string> contents;
  for (const Cue& cue : kCues) {
    std::string bytes = pdtest::fileText(resource(cue.file));
    ASSERT_FALSE(bytes.empty()) << cue.file;
    EXPECT_TRUE(contents.insert(bytes).second) << cue.file << " repeats another cue";
  }
}

// The scenarios below need a process whose bundle registry holds only what they register.

// Another bundle carrying the same file names, registered before Brevand's, is never played from.
std::string theBundleOfTheIdentifier(const fs::path& folder) {
  fs::path decoy = folder / "Decoy.bundle";
  fs::create_directories(decoy / "Contents/Resources");
  std::ofstream(decoy / "Contents/Info.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>CFBundleIdentifier</key><string>com.zentak.test.Decoy</string></dict></plist>\n";
  for (const Cue& cue : kCues) {
    fs::copy_file(fs::path(kBrevandBundle) / "Contents/Resources" / cue.file,
                  decoy / "Contents/Resources" / cue.file);
  }
  PD_CHECK_OR_RETURN(kit::Bundle::load(decoy) != nullptr, "the decoy did not load");
  kit::Bundle* brevand = kit::Bundle::load(kBrevandBundle);
  PD_CHECK_OR_RETURN(brevand != nullptr, "Brevand's bundle did not load");
  kit::AudioCapture audio;
  for (const Cue& cue : kCues) {
    cue.play();
  }
  std::vector<kit::PlayedSound> played = audio.played();
  PD_CHECK_OR_RETURN(played.size() == std::size(kCues), "not every cue played");
  for (std::size_t i = 0; i < played.size(); ++i) {
    PD_CHECK_OR_RETURN(played[i].path == brevand->resourcePath() + "/" + kCues[i].file,
                       std::string("played ") + played[i].path);
  }
  return "";
}

// Regression: without the plug-in's bundle a cue must not play a file of the same name from
// whatever folder the host runs in. Each call still logs one line, naming the file.
std::string noBundle(const fs::path& folder) {
  fs::copy_file(fs::path(kBrevandBundle) / "Contents/Resources/Drop Sound.aiff",
                folder / "Drop Sound.aiff");
  fs::path before = fs::current_path();
  fs::current_path(folder);
  kit::LogCapture log;
  kit::AudioCapture audio;
  const std::string line = "Zentak Mensor: Sound did not load: Drop Sound.aiff";
  for (int call = 1; call <= 2; ++call) {
    PlayDropSound();
    PD_CHECK_OR_RETURN(log.count(line) == call, "expected one log line per call: " + line);
  }
  PD_CHECK_OR_RETURN(NewSound("Drop Sound.aiff") == nullptr, "a sound loaded from the folder");
  fs::current_path(before);
  PD_CHECK_OR_RETURN(log.lines().size() == 3u, "expected exactly one line per attempt");
  PD_CHECK_OR_RETURN(audio.played().empty(), "a cue played without its bundle");
  return "";
}

class FreshProcessSoundCueTest : public pdtest::FreshProcessTest {};

TEST_F(FreshProcessSoundCueTest, CuesPlayFromTheBundleOfTheirIdentifierNotTheFirstRegistered) {
  PD_EXPECT_SCENARIO_HOLDS(&theBundleOfTheIdentifier);
}

TEST_F(FreshProcessSoundCueTest, WithoutTheBundleACueLogsOncePerCallAndPlaysNothing) {
  PD_EXPECT_SCENARIO_HOLDS(&noBundle);
}

}  // namespace
