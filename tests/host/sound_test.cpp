// Sounds: which files load, and plays going to the audio sink without waiting.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/kit/sound.h"
#include "tests/support/temp_dir.h"

namespace {

// Writes the low `bytes` bytes of value, most significant first; 18 with 4 bytes gives 00 00 00
// 12.
void putBigEndian(std::string& s, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) {
    s.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

// A 16-bit mono AIFF at 44100 Hz holding `frames` samples of a ramp.
std::string aiff(std::uint32_t frames) {
  std::string comm = "COMM";
  // The COMM size 18 is 2 (channels) + 4 (frames) + 2 (bits) + 10 (rate).
  putBigEndian(comm, 18, 4);
  putBigEndian(comm, 1, 2);
  putBigEndian(comm, frames, 4);
  putBigEndian(comm, 16, 2);
  comm += std::string("\x40\x0E\xAC\x44\0\0\0\0\0\0", 10);  // 44100 as an 80-bit extended
  std::string ssnd = "SSND";
  // The SSND size is 8 for the two zero words that follow, plus 2 bytes per 16-bit frame; for 441
  // frames that is 890.
  putBigEndian(ssnd, 8 + 2 * frames, 4);
  putBigEndian(ssnd, 0, 4);
  putBigEndian(ssnd, 0, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // Masking to 15 bits keeps each sample in 0..32767.
    putBigEndian(ssnd, (i * 97) & 0x7FFF, 2);
  }
  std::string form = "FORM";
  // The FORM size counts the 4-byte "AIFF" tag plus both whole chunks; for aiff(441) that is 4 +
  // 26 + 898 = 928.
  putBigEndian(form, static_cast<std::uint32_t>(4 + comm.size() + ssnd.size()), 4);
  return form + "AIFF" + comm + ssnd;
}

// `bytes` with four bytes at `at` set to `value`, big-endian.
std::string patched(std::string bytes, std::size_t at, std::uint32_t value) {
  // The bytes are taken by value and patched as a copy; the offsets used below, 4, 16, 22 and 42,
  // are the FORM size, COMM size, frame count and SSND size in aiff()'s layout.
  std::string word;
  putBigEndian(word, value, 4);
  return bytes.replace(at, 4, word);
}

// `bytes` with the 80-bit sample rate of aiff() replaced by `rate`.
std::string withRate(std::string bytes, const std::string& rate) {
  // Offset 28 is 12 (FORM header and "AIFF") + 8 (COMM header) + 8 (channels, frames and bits).
  return bytes.replace(28, 10, rate);
}

struct LoadCase {
  const char* label;
  std::string bytes;
  bool loads;
};

class SoundLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(SoundLoadTest, LoadsAudioAndRefusesTheRest) {
  const LoadCase& c = GetParam();
  pdtest::TempDir dir;
  std::string path = dir.write("Cue.aiff", c.bytes).string();
  // Every file is opened both by reference and copied, and the two ways must agree on whether it
  // loads.
  for (bool byReference : {true, false}) {
    EXPECT_EQ(kit::Sound::initWithContentsOfFile(path, byReference) != nullptr, c.loads)
        << c.label << (byReference ? " by reference" : " copied");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundLoadTest,
    testing::Values(LoadCase{"a short AIFF", aiff(441), true},
                    LoadCase{"text", "not a sound at all\n", false},
                    LoadCase{"a header cut short", aiff(441).substr(0, 16), false},
                    LoadCase{"an empty file", "", false},
                    // Pins damaged cues recorded as played.
                    LoadCase{"cut to 20 %", aiff(4410).substr(0, 1770), false},
                    LoadCase{"FORM size 0xFFFFFFFF", patched(aiff(441), 4, 0xFFFFFFFF), false},
                    LoadCase{"COMM size 0xFFFFFFFF", patched(aiff(441), 16, 0xFFFFFFFF), false},
                    LoadCase{"SSND size 0xFFFFFFFF", patched(aiff(441), 42, 0xFFFFFFFF), false},
                    LoadCase{"more frames than the data holds", patched(aiff(441), 22, 4410),
                             false},
                    LoadCase{"an infinite sample rate",
                             withRate(aiff(441), std::string("\x7F\xFF\0\0"
                                                             "\0\0\0\0\0\0",
                                                             10)),
                             false},
                    LoadCase{"a sample rate that is no number",
                             withRate(aiff(441), std::string("\x7F\xFF\xC0\0"
                                                             "\0\0\0\0\0\0",
                                                             10)),
                             false}));

TEST(SoundTest, AMissingFileLoadsNothing) {
  pdtest::TempDir dir;
  // A file that does not exist gives nullptr rather than throwing.
  EXPECT_EQ(kit::Sound::initWithContentsOfFile((dir.path() / "Gone.aiff").string(), true), nullptr);
}

TEST(SoundTest, KnowsItsFormatAndName) {
  pdtest::TempDir dir;
  std::string path = dir.write("Drop Sound.aiff", aiff(4410)).string();
  auto sound = kit::Sound::initWithContentsOfFile(path, true);
  ASSERT_TRUE(sound);
  // The name is the file name without its extension, and the duration is 4410 / 44100 = 0.1 s.
  EXPECT_EQ(sound->name(), "Drop Sound");
  EXPECT_EQ(sound->path(), path);
  EXPECT_EQ(sound->channels(), 1);
  EXPECT_EQ(sound->sampleRate(), 44100);
  EXPECT_EQ(sound->frames(), 4410);
  EXPECT_DOUBLE_EQ(sound->duration(), 0.1);
}

TEST(SoundTest, PlayHandsTheCueToTheSinkAndReturns) {
  pdtest::TempDir dir;
  std::string path = dir.write("Pick Sound.aiff", aiff(441)).string();
  auto sound = kit::Sound::initWithContentsOfFile(path, true);
  ASSERT_TRUE(sound);
  // The capture records plays for as long as it lives; play must return true with the cue already
  // recorded, not once it finishes.
  kit::AudioCapture capture;
  EXPECT_TRUE(sound->play());
  ASSERT_EQ(capture.played().size(), 1u);
  EXPECT_EQ(capture.played()[0].name, "Pick Sound");
  EXPECT_EQ(capture.played()[0].path, path);
}

TEST(SoundTest, TwoPlaysInARowBothStart) {
  pdtest::TempDir dir;
  // A holds 44100 frames, one second of sound, so the repeat play below comes while it would still
  // be sounding; B is loaded copied rather than by reference.
  auto first = kit::Sound::initWithContentsOfFile(dir.write("A.aiff", aiff(44100)).string(), true);
  auto second = kit::Sound::initWithContentsOfFile(dir.write("B.aiff", aiff(441)).string(), false);
  ASSERT_TRUE(first && second);
  kit::AudioCapture capture;
  EXPECT_TRUE(first->play());
  EXPECT_TRUE(second->play());
  EXPECT_TRUE(first->play());  // again while the first play would still be sounding
  EXPECT_EQ(capture.names(), (std::vector<std::string>{"A", "B", "A"}));
}

TEST(SoundTest, WithoutASinkSetPlaysAreRecordedUntilCleared) {
  pdtest::TempDir dir;
  auto sound = kit::Sound::initWithContentsOfFile(dir.write("Tone.aiff", aiff(441)).string(), true);
  ASSERT_TRUE(sound);
  // With no capture alive, plays land in the global list; clearing it first keeps plays from
  // earlier tests out of the count.
  kit::clearPlayedSounds();
  sound->play();
  sound->play();
  ASSERT_EQ(kit::playedSounds().size(), 2u);
  EXPECT_EQ(kit::playedSounds()[1].name, "Tone");
  kit::clearPlayedSounds();
  EXPECT_TRUE(kit::playedSounds().empty());
}

TEST(SoundTest, ACaptureRestoresThePreviousSink) {
  pdtest::TempDir dir;
  auto sound = kit::Sound::initWithContentsOfFile(dir.write("Tone.aiff", aiff(441)).string(), true);
  ASSERT_TRUE(sound);
  kit::AudioCapture outer;
  {
    kit::AudioCapture inner;
    sound->play();
    EXPECT_EQ(inner.played().size(), 1u);
  }
  sound->play();
  EXPECT_EQ(outer.played().size(), 1u);
}

}  // namespace
