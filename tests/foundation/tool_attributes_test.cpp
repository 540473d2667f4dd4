// The attributes a tool starts with: the host's saved settings, else the bundle's resource, else
// the natural ones; and the attributes of the host's current tool.
#include "foundation/tool_attributes.h"

#include <gtest/gtest.h>

#include "foundation/bundle_access.h"
#include "host/kit/log.h"
#include "host/sdk/external.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/host_side/palette_control.h"
#include "host/sdk/palette.h"
#include "tests/foundation/test_bundle.h"
#include "tests/support/defaults_home.h"

namespace {

// The resource is keyed by the canonical UUIDString, so this lower-case form checks that lookup
// goes through PDToolID and not through the raw text.
const std::string kTool = "6f2c1a90-4b7e-4d3a-a001-000000000012";  // lower case on purpose
const std::string kOther = "6F2C1A90-4B7E-4D3A-A001-000000000013";

// Gives attributes that differ from the default ones only in pen width, which makes each source
// easy to tell apart.
PDToolAttr withPenWidth(double width) {
  PDToolAttr attributes;
  PDAttributeRec record = attributes.Attributes();
  record.penWidth = width;
  attributes.SetAttributes(record);
  return attributes;
}

std::string plistOf(const kit::Value::Dictionary& entries) {
  return kit::writePropertyList(kit::Value(entries), kit::PropertyListFormat::Xml).value();
}

class ToolAttributesTest : public testing::Test {
 protected:
  // The bundle is only laid out here; initialise() loads it and installs external_, and tests
  // write the resource file before calling it.
  ToolAttributesTest() : bundle_("com.zentak.test.Attributes") {}
  // Resets the global external and the registered palettes, which would otherwise carry a window
  // and a current tool into the next test.
  ~ToolAttributesTest() override {
    gExternal = nullptr;
    PDClearToolPalettes();
  }

  void initialise() {
    external_.setBundle(bundle_.load());
    gExternal = &external_;
  }

  void writeResource(const std::string& bytes) {
    bundle_.writeResource(std::string(kDefaultAttributesFile), bytes);
  }

  // Declared first, so it is built before the bundle and the external.
  pdtest::DefaultsHome home_;
  pdtest::TestBundle bundle_;
  PDExternal external_{nullptr};
};

// The data form reads back both through ToolAttributesFromData and through PDToolAttr::Get on a
// stream of the same bytes.
TEST_F(ToolAttributesTest, DataFormRoundTrips) {
  const PDToolAttr attributes = withPenWidth(3.5);
  EXPECT_EQ(ToolAttributesFromData(DataFromToolAttributes(attributes)), attributes);
  PDCollectionStream stream(DataFromToolAttributes(attributes));
  PDToolAttr read;
  EXPECT_TRUE(read.Get(stream));
  EXPECT_EQ(read, attributes);
}

// Two entries sit side by side; each tool gets its own pen width, 2 for kTool and 7 for kOther.
TEST_F(ToolAttributesTest, TheResourceEntryUnderTheCanonicalIdentifierIsUsed) {
  const std::string canonical = PDToolID(kTool).UUIDString();
  writeResource(plistOf({{canonical, kit::Value(DataFromToolAttributes(withPenWidth(2)))},
                         {kOther, kit::Value(DataFromToolAttributes(withPenWidth(7)))}}));
  initialise();
  EXPECT_EQ(GetMyToolAttributes(PDToolID(kTool)), withPenWidth(2));
  EXPECT_EQ(GetMyToolAttributes(PDToolID(kOther)), withPenWidth(7));
}

TEST_F(ToolAttributesTest, SavedSettingsBeatTheResource) {
  writeResource(plistOf(
      {{PDToolID(kTool).UUIDString(), kit::Value(DataFromToolAttributes(withPenWidth(2)))}}));
  // Saved settings for the tool (pen width 5) win over its resource entry (pen width 2).
  PDUserDefaults::SaveToolSettings(PDToolID(kTool), withPenWidth(5));
  initialise();
  EXPECT_EQ(GetMyToolAttributes(PDToolID(kTool)), withPenWidth(5));
}

// Regression: a missing, damaged or incomplete resource must give natural attributes quietly.
TEST_F(ToolAttributesTest, AMissingOrDamagedResourceGivesNaturalAttributes) {
  const struct {
    const char* what;
    std::optional<std::string> resource;
  } cases[] = {
      {"missing file", std::nullopt},
      {"not a property list", std::string("\x00\x01garbage<plist", 14)},
      {"not a dictionary",
       kit::writePropertyList(kit::Value(kit::Value::Array{1, 2}), kit::PropertyListFormat::Xml)},
      {"no entry", plistOf({{kOther, kit::Value(DataFromToolAttributes(withPenWidth(7)))}})},
      {"entry not data", plistOf({{PDToolID(kTool).UUIDString(), kit::Value("text")}})},
      {"damaged data",
       plistOf({{PDToolID(kTool).UUIDString(), kit::Value(kit::Value::Data{1, 2, 3, 4})}})},
  };
  initialise();
  for (const auto& c : cases) {
    // Removed on each pass so the missing-file case really has no file and no case sees the
    // previous one's bytes.
    std::filesystem::remove(bundle_.resources() / std::string(kDefaultAttributesFile));
    if (c.resource) {
      writeResource(*c.resource);
    }
    kit::LogCapture log;
    EXPECT_EQ(GetMyToolAttributes(PDToolID(kTool)), PDToolAttr()) << c.what;
    // The platform's dictionary reader says nothing about a file it cannot read.
    EXPECT_TRUE(log.lines().empty()) << c.what;
  }
}

// Without initialise() gExternal is null; the tool starts natural, and once a setting is saved
// that setting is returned.
TEST_F(ToolAttributesTest, WithoutABundleOnlySavedSettingsCount) {
  EXPECT_EQ(GetMyToolAttributes(PDToolID(kTool)), PDToolAttr());
  PDUserDefaults::SaveToolSettings(PDToolID(kTool), withPenWidth(4));
  EXPECT_EQ(GetMyToolAttributes(PDToolID(kTool)), withPenWidth(4));
}

TEST_F(ToolAttributesTest, GetToolAttrReadsTheCurrentOrNamedTool) {
  PDToolAttr attributes = withPenWidth(6);
  PDTextStyleRecord style("Courier", 9, kBlackColor(), 0, 1.0);
  attributes.SetTextStyle(style);

  // A palette with one group holding one tool whose attributes carry a Courier text style;
  // creating the window registers the palette with the host.
  auto palette = std::make_shared<PDToolPalette>(PDUUID(kOther));
  palette->AddGroup();
  auto item = std::make_shared<PDToolPaletteItem>("Tool", PDToolID(kTool), 1, 0u, attributes);
  palette->AddTool(item, 0);
  CreateToolPaletteWindow("Palette", 0, {0, 0}, palette);

  PDToolAttr read;
  PDTextStyleRecord readStyle;
  // The named form finds the tool in the registered palette by its lower-case identifier.
  GetToolAttr(kTool, read, readStyle);
  EXPECT_EQ(read, attributes);
  EXPECT_EQ(readStyle, style);

  // Regression: with no current tool the host's form read through a null item.
  GetToolAttr(read, readStyle);
  // With no current tool both outputs take the default values, the style being the default
  // attributes' own.
  EXPECT_EQ(read, PDToolAttr());
  EXPECT_EQ(readStyle, PDToolAttr().GetTextStyle());

  // Once the item is current, the form without a name reads it.
  PDToolPalette::SetCurrentTool(item);
  GetToolAttr(read, readStyle);
  EXPECT_EQ(read, attributes);
  EXPECT_EQ(readStyle, style);

  GetToolAttr(kOther, read, readStyle);  // a palette's id, not a tool's
  EXPECT_EQ(read, PDToolAttr());
}

}  // namespace
