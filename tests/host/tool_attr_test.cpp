// Tool attributes: the natural defaults, the stream round trip, soft failure on empty, short or
// damaged data, and the host's saved tool settings.
#include "host/sdk/tool_attr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "host/kit/log.h"
#include "host/kit/user_defaults.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/stream.h"
#include "tests/support/temp_dir.h"

namespace {

PDToolAttr customAttributes() {
  // Every field here differs from the natural attributes, so a field that is lost or left at its
  // default shows up in the comparisons.
  PDAttributeRec a;
  a.penColor = PDColor(0.8, 0.1, 0.2, 0.9);
  a.penAlpha = 0.5;
  a.penWidth = 2.5;
  a.penPattern = kBlackPat();
  a.fillColor = PDColor(0.0, 0.5, 1.0);
  a.fillPattern = kWhitePat();
  a.fillAlpha = 0.25;
  a.dash = 3;
  a.shadow = PDShadow(0.5, PDTPoint<double>(-3, 3), 10.0, kBlueColor());
  PDToolAttr attributes;
  attributes.SetAttributes(a);
  attributes.SetTextStyle(
      PDTextStyleRecord("Times", 9.5, kRedColor(), PDTextStyleRecord::kAlignCenter, 1.5));
  return attributes;
}

std::vector<std::uint8_t> dataOf(const PDToolAttr& attributes) {
  // The data is written with the stream header, so good data starts with the six header bytes.
  PDSimpleStream stream(PDSimpleStream::kWithHeader);
  attributes.Put(stream);
  return stream.StreamData();
}

// Reads attributes from data into a non-default record, as the foundation's reader does.
bool readInto(const std::vector<std::uint8_t>& data, PDToolAttr& attributes) {
  PDSimpleStream stream(data, PDSimpleStream::kWithHeader);
  return attributes.Get(stream);
}

TEST(ToolAttr, NaturalAttributesAreBlackPenWidthOneNoFillHelvetica12) {
  const PDToolAttr natural;
  EXPECT_EQ(natural.Attributes().penColor, kBlackColor());
  EXPECT_EQ(natural.Attributes().penWidth, 1.0);
  EXPECT_EQ(natural.Attributes().penPattern, kBlackPat());
  EXPECT_TRUE(natural.Attributes().fillPattern.IsNone());
  EXPECT_FALSE(natural.Attributes().shadow.has_value());
  EXPECT_EQ(natural.GetTextStyle().FontName(), "Helvetica");
  EXPECT_EQ(natural.GetTextStyle().FontSize(), 12.0);
  EXPECT_EQ(natural.GetTextStyle().FontColor(), kBlackColor());
}

TEST(ToolAttr, StreamRoundTripKeepsEveryField) {
  PDToolAttr withoutShadow = customAttributes();
  PDAttributeRec plain = withoutShadow.Attributes();
  plain.shadow.reset();
  withoutShadow.SetAttributes(plain);
  for (const PDToolAttr& original : {customAttributes(), withoutShadow, PDToolAttr()}) {
    // The read starts from custom attributes with a default text style, so every field in both
    // parts must be overwritten from the data.
    PDToolAttr read = customAttributes();
    read.SetTextStyle(PDTextStyleRecord());
    ASSERT_TRUE(readInto(dataOf(original), read));
    EXPECT_EQ(read, original);
    // Writing the read record again must give the same bytes as the original.
    EXPECT_EQ(dataOf(read), dataOf(original));  // writing what was read gives the same bytes
  }
}

// Every way the data can be unusable; each must give the natural attributes and false.
TEST(ToolAttr, EmptyShortOrDamagedDataGivesNaturalAttributes) {
  const std::vector<std::uint8_t> good = dataOf(customAttributes());
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"stream header only", PDSimpleStream(PDSimpleStream::kWithHeader).StreamData()},
      {"garbage", {0x13, 0x37, 0xCA, 0xFE, 0xBA, 0xBE, 0x00, 0x01, 0x02, 0x03}},
  };
  // Every proper prefix of good data: a record cut anywhere must not be half read.
  for (std::size_t n = 0; n < good.size(); ++n) {
    cases.push_back(
        {"first " + std::to_string(n) + " bytes",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n))});
  }
  // 6 is the length of the stream header ('P', 'D', 'S', 'S', 1, 0) that comes before the record.
  const std::size_t magicAt = 6;  // after the stream header
  auto patched = [&](const std::string& what, std::size_t offset, std::vector<std::uint8_t> bytes) {
    std::vector<std::uint8_t> data = good;
    std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
    cases.push_back({what, data});
  };
  patched("wrong magic", magicAt, {'X'});
  // The version follows the four magic bytes; {2, 0} writes version 2 little-endian.
  patched("unknown version", magicAt + 4, {2, 0});
  const std::size_t penColorAt = magicAt + 6;
  // These offsets follow the write order: the pen width is at 12 + 32 + 8 = 52, and the pattern
  // follows at 60.
  const std::size_t penWidthAt = penColorAt + 4 * 8 + 8;
  const std::size_t penPatternAt = penWidthAt + 8;
  std::vector<std::uint8_t> nan(8);
  const double quietNaN = std::numeric_limits<double>::quiet_NaN();
  std::memcpy(nan.data(), &quietNaN, 8);
  patched("NaN pen width", penWidthAt, nan);
  patched("pen red above one", penColorAt, {0, 0, 0, 0, 0, 0, 0, 0x40});  // 2.0
  // 0xC0 in the top byte of the little-endian double sets its sign bit, so 2.5 becomes -2.5.
  patched("negative pen width", penWidthAt + 7, {0xC0});
  patched("unknown pattern kind", penPatternAt, {7});

  for (const auto& [what, data] : cases) {
    SCOPED_TRACE(what);
    PDToolAttr read = customAttributes();
    // The read starts from custom attributes, so an equal result proves that a failed read resets
    // the record to natural rather than leaving it half filled.
    EXPECT_FALSE(readInto(data, read));
    EXPECT_EQ(read, PDToolAttr());
  }
}

class SavedToolSettings : public ::testing::Test {
 protected:
  // SetUp points the defaults at a fresh temporary folder and keeps the previous one; TearDown
  // flushes before restoring, so writes land in the temporary folder.
  void SetUp() override { previous_ = kit::setDefaultsFolder(home_.str()); }
  void TearDown() override {
    kit::flushAllDefaults();
    kit::setDefaultsFolder(previous_);
  }

  pdtest::TempDir home_;
  std::string previous_;
  const PDToolID tool_{"6F2C1A90-4B7E-4D3A-A001-000000000012"};
};

TEST_F(SavedToolSettings, WithoutSavedSettingsTheAttributesAreLeftAlone) {
  PDToolAttr attributes = customAttributes();
  // With nothing saved, the call returns false and leaves the attributes as they were; a default
  // PDToolID also finds nothing.
  EXPECT_FALSE(PDUserDefaults::GetToolSettings(tool_, attributes));
  EXPECT_EQ(attributes, customAttributes());
  EXPECT_FALSE(PDUserDefaults::GetToolSettings(PDToolID(), attributes));
}

TEST_F(SavedToolSettings, SavedSettingsAreReadBackAndSurviveANewDefaultsStore) {
  PDUserDefaults::SaveToolSettings(tool_, customAttributes());
  PDToolAttr attributes;
  ASSERT_TRUE(PDUserDefaults::GetToolSettings(tool_, attributes));
  EXPECT_EQ(attributes, customAttributes());
  // Another tool has none of them.
  PDToolAttr other;
  EXPECT_FALSE(
      PDUserDefaults::GetToolSettings(PDToolID("6F2C1A90-4B7E-4D3A-A001-000000000011"), other));

  // Away to an empty folder and back: the store loads afresh from the disk.
  ASSERT_TRUE(kit::flushAllDefaults());
  pdtest::TempDir elsewhere;
  kit::setDefaultsFolder(elsewhere.str());
  PDToolAttr none;
  EXPECT_FALSE(PDUserDefaults::GetToolSettings(tool_, none));
  kit::setDefaultsFolder(home_.str());
  PDToolAttr reloaded;
  ASSERT_TRUE(PDUserDefaults::GetToolSettings(tool_, reloaded));
  EXPECT_EQ(reloaded, customAttributes());
}

TEST_F(SavedToolSettings, UnreadableSavedSettingsAreIgnoredWithALogLine) {
  const std::string key = PDUserDefaults::ToolSettingsKey(tool_);
  std::vector<std::uint8_t> cut = dataOf(customAttributes());
  cut.pop_back();
  // The three values are a string, three bytes of data, and good data missing its last byte; none
  // may be read as attributes.
  const std::vector<kit::Value> damaged = {kit::Value("not data"),
                                           kit::Value(kit::Value::Data{1, 2, 3}), kit::Value(cut)};
  for (const kit::Value& value : damaged) {
    SCOPED_TRACE(value.description());
    kit::UserDefaults::standard().setObject(value, key);
    // The capture is created after setObject, so only the log lines from the read are counted, and
    // each bad value must produce exactly one.
    kit::LogCapture log;
    PDToolAttr attributes;
    EXPECT_FALSE(PDUserDefaults::GetToolSettings(tool_, attributes));
    EXPECT_EQ(attributes, PDToolAttr());
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

}  // namespace
