// Brevand's entry functions and the palette they build: identities, groups, identifiers, names,
// icons, attributes, delegates and the palette window.
#include "brevand/palette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "brevand/entry.h"
#include "foundation/bundle_access.h"
#include "foundation/tool_attributes.h"
#include "host/kit/bundle.h"
#include "host/kit/log.h"
#include "host/kit/property_list.h"
#include "host/sdk/external.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/host_side/palette_control.h"
#include "tests/support/defaults_home.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks the plug-in's entry points and the palette that XTNLInitializeParam builds, by walking
// the palette window's groups and matching each item against the BrevandTools table in order. The
// fixture hands a PDExternal a bundle, initialises the plug-in and reads back the one palette
// window it opened. Its destructor clears gExternal and every registered palette, so each test
// sees only its own window. Tests that damage resources work on a copy of the built bundle in a
// temporary folder. Saved tool settings must be written before initialise, since the palette reads
// them as it builds its tools.
const std::string kBundlePath = PD_BUNDLES_DIR "/Brevand.bundle";

// The size check comes first so that text.size() - tail.size() cannot wrap below zero; an empty
// tail always matches.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Pads with a single leading zero, so 7 gives "07" and 12 stays "12"; a negative number such as -5
// already has two characters and is left as it is.
std::string twoDigits(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 2) {
    digits.insert(digits.begin(), '0');
  }
  return digits;
}

// A copy of the built bundle's Info.plist and resources (no code) in `folder`, to be damaged.
std::filesystem::path copyOfBrevand(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path copy = folder / "Brevand.bundle";
  // copy_file does not create the parent folder, so Contents has to exist first.
  fs::create_directories(copy / "Contents");
  fs::copy_file(fs::path(kBundlePath) / "Contents/Info.plist", copy / "Contents/Info.plist");
  // The recursive option also copies the subfolders under Resources.
  fs::copy(fs::path(kBundlePath) / "Contents/Resources", copy / "Contents/Resources",
           fs::copy_options::recursive);
  return copy;
}

// Only the pen width differs from a default PDToolAttr, so comparing against PDToolAttr() shows
// exactly whether this record was applied.
PDToolAttr withPenWidth(double width) {
  PDToolAttr attributes;
  PDAttributeRec record = attributes.Attributes();
  record.penWidth = width;
  attributes.SetAttributes(record);
  return attributes;
}

class BrevandPaletteTest : public testing::Test {
 protected:
  // Each initialise registers a palette, so without this clear the next test would find two
  // windows and fail the one-window check.
  ~BrevandPaletteTest() override {
    gExternal = nullptr;
    PDClearToolPalettes();
  }

  // Initialises the plug-in as the host does and returns the palette window it opened.
  PDToolPaletteWindow initialise(kit::Bundle* bundle) {
    external_.setBundle(bundle);
    EXPECT_EQ(XTNLInitializeParam(&external_), 0);
    const std::vector<PDToolPaletteWindow> windows = PDToolPaletteWindows();
    EXPECT_EQ(windows.size(), 1u);
    // A default window with a null palette is returned when none was opened, so callers fail on
    // their null check instead of reading an empty vector.
    return windows.empty() ? PDToolPaletteWindow() : windows.back();
  }

  pdtest::DefaultsHome home_;
  PDExternal external_{nullptr};
};

TEST(BrevandEntryTest, IdentityFunctions) {
  EXPECT_EQ(XTNLVersion(), 1);
  EXPECT_STREQ(XTNLIdentifier(), "6F2C1A90-4B7E-4D3A-a001-000000000000");
  EXPECT_STREQ(XTNLVendorID(), "6F2C1A90-4B7E-4D3A-aaaa-000000000000");
  EXPECT_STREQ(XTNLVendorName(), "Zentak");
  // Comparing the pointers, not the text, shows that each call returns the same stored string.
  EXPECT_EQ(XTNLIdentifier(), XTNLIdentifier());  // built once
}

TEST(BrevandToolTable, HoldsThirtyTwoToolsNumberedInPaletteOrder) {
  ASSERT_EQ(BrevandTools().size(), 32u);
  int number = 0;
  for (const BrevandTool& tool : BrevandTools()) {
    // Numbers run from 1 to 32 without gaps; row i of the palette table carries item i + 1, and
    // tool 7's identifier ends in "-a001-000000000007".
    EXPECT_EQ(tool.number, ++number);
    const PaletteTool& row = BrevandPaletteTools()[static_cast<size_t>(number - 1)];
    EXPECT_EQ(row.item, static_cast<std::uint64_t>(tool.number));
    EXPECT_TRUE(endsWith(BrevandToolIdentifier(tool), "-a001-0000000000" + twoDigits(number)));
  }
  EXPECT_EQ(BrevandGroupCount(), 9);
}

TEST_F(BrevandPaletteTest, NineGroupsInTableOrderWithTheWindowAt32And44) {
  kit::Bundle* bundle = kit::Bundle::load(kBundlePath);
  ASSERT_NE(bundle, nullptr);
  const PDToolPaletteWindow window = initialise(bundle);
  ASSERT_NE(window.palette, nullptr);
  EXPECT_EQ(window.title, bundle->localizedString("Brevand", "", ""));
  EXPECT_NE(window.title, "Brevand");  // looked up, not the bare key
  EXPECT_EQ(window.kind, 0);
  EXPECT_EQ(window.topLeft, PDTPoint<double>(32, 44));
  EXPECT_EQ(window.palette->ID().UUIDString(), "6F2C1A90-4B7E-4D3A-A001-100000000000");

  // These sizes add up to 32. Because number carries across groups, the items must meet the tools
  // in table order.
  const std::vector<size_t> sizes = {1, 1, 4, 4, 6, 3, 5, 3, 5};
  const auto& groups = window.palette->Groups();
  ASSERT_EQ(groups.size(), sizes.size());
  size_t number = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].size(), sizes[g]) << "group " << g;
    for (const PDToolPaletteItemRef& item : groups[g]) {
      const BrevandTool& tool = BrevandTools()[number++];
      // Only the last part of the identifier is compared here.
      EXPECT_TRUE(endsWith(item->ToolID().UUIDString(), "-0000000000" + twoDigits(tool.number)));
      EXPECT_EQ(item->Name(), bundle->localizedString(tool.nameKey, "", ""));
      // A name equal to its key means the lookup found no text for it.
      EXPECT_NE(item->Name(), tool.nameKey) << "no English text for " << tool.nameKey;
      EXPECT_EQ(item->ToolType(), 1);
      EXPECT_EQ(item->Flags(), 0u);
      EXPECT_FALSE(item->ToolImageURL().empty()) << tool.icon;
      ASSERT_NE(item->Tool(), nullptr);
      EXPECT_NE(item->Tool()->delegate(), nullptr);
    }
  }
  EXPECT_EQ(number, 32);
}

TEST_F(BrevandPaletteTest, NamesAreLookedUpWithTheKeysAsWritten) {
  kit::Bundle* bundle = kit::Bundle::load(kBundlePath);
  ASSERT_NE(bundle, nullptr);
  initialise(bundle);
  const struct {
    size_t number;
    const char* key;
  } cases[] = {
      {1, "B&V Origins"},
      {25, "B&V Ellips by Diameter"},
      {31, "B&V Ellipical Sector"},
      {32, "B&V Fixed Ellipical Sector"},
  };
  for (const auto& c : cases) {
    // Tool numbers start at 1, so each case reads table row number - 1.
    EXPECT_STREQ(BrevandTools()[c.number - 1].nameKey, c.key);
    const PDToolPaletteItemRef item = PDToolPalette::GetToolByToolID(
        PDToolID(BrevandToolIdentifier(BrevandTools()[c.number - 1])));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), bundle->localizedString(c.key, "", ""));
  }
}

TEST_F(BrevandPaletteTest, LogsItsStartAndEachDelegatesConstruction) {
  kit::Bundle* bundle = kit::Bundle::load(kBundlePath);
  // The capture starts before initialise so that it sees both the start line and the delegate
  // constructors.
  kit::LogCapture log;
  initialise(bundle);
  const std::vector<std::string> lines = log.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Inizializzo Zentak Brevand");
  const char* const delegates[] = {"OriginiDelegate", "RettangoloFissoDelegate",
                                   "EllisseXDiametroDelegate", "SettoreEllisseFissaDelegate"};
  for (const char* name : delegates) {
    // Each delegate logs "Name::Name()" exactly once, so a tool table that built a delegate twice
    // would show a count of 2.
    EXPECT_EQ(log.count(std::string(name) + "::" + name + "()"), 1) << name;
  }
  EXPECT_EQ(gExternal, &external_);
  EXPECT_EQ(XTNLBundle(), bundle);
}

TEST_F(BrevandPaletteTest, EveryToolStartsWithTheBundlesAttributesUnlessSaved) {
  kit::Bundle* bundle = kit::Bundle::load(kBundlePath);
  ASSERT_NE(bundle, nullptr);
  // The resource is read directly so that each tool's starting attributes can be compared with its
  // entry.
  const std::optional<kit::Value> resource =
      kit::readPropertyListFile(bundle->resourcePath() + "/default attributes.plist");
  ASSERT_TRUE(resource.has_value());
  for (const BrevandTool& tool : BrevandTools()) {
    const kit::Value* entry = resource->find(PDToolID(BrevandToolIdentifier(tool)).UUIDString());
    ASSERT_NE(entry, nullptr) << tool.number;
    ASSERT_NE(entry->data(), nullptr) << tool.number;
    // Each entry is decoded with its header; a false result from Get marks that entry as damaged.
    PDSimpleStream stream(*entry->data(), PDSimpleStream::kWithHeader);
    PDToolAttr read;
    EXPECT_TRUE(read.Get(stream)) << "entry of tool " << tool.number << " is damaged";
  }

  PDToolAttr saved;
  PDAttributeRec record = saved.Attributes();
  record.penWidth = 4;
  saved.SetAttributes(record);
  // Row 11 is tool 12. Its settings are saved before initialise, so they must take the place of
  // the bundle's entry; tool 11, which has nothing saved, keeps its resource entry.
  const PDToolID twelve(BrevandToolIdentifier(BrevandTools()[11]));
  PDUserDefaults::SaveToolSettings(twelve, saved);

  initialise(bundle);
  EXPECT_EQ(PDToolPalette::GetToolByToolID(twelve)->ToolAttributes(), saved);
  const PDToolID eleven(BrevandToolIdentifier(BrevandTools()[10]));
  EXPECT_EQ(PDToolPalette::GetToolByToolID(eleven)->ToolAttributes(),
            ToolAttributesFromData(*resource->find(eleven.UUIDString())->data()));
}

// The bundle's own resource is what the tools start with: a copy whose resource holds one
// unnatural entry gives that tool those attributes and every tool without an entry the natural
// ones.
TEST_F(BrevandPaletteTest, ToolsStartWithTheEntriesOfTheirOwnBundlesResource) {
  pdtest::TempDir dir;
  const std::filesystem::path copy = copyOfBrevand(dir.path());
  const PDToolID eleven(BrevandToolIdentifier(BrevandTools()[10]));
  // The copy's resource is replaced by a dictionary that holds only tool 11's entry, with a pen
  // width of 3.
  ASSERT_TRUE(kit::writePropertyListFile(
      copy / "Contents/Resources/default attributes.plist",
      kit::Value(kit::Value::Dictionary{
          {eleven.UUIDString(), kit::Value(DataFromToolAttributes(withPenWidth(3)))}}),
      kit::PropertyListFormat::Xml));
  kit::Bundle* bundle = kit::Bundle::load(copy);
  ASSERT_NE(bundle, nullptr);

  initialise(bundle);
  EXPECT_EQ(PDToolPalette::GetToolByToolID(eleven)->ToolAttributes(), withPenWidth(3));
  const PDToolID twelve(BrevandToolIdentifier(BrevandTools()[11]));
  // Tool 12 has no entry in the replaced resource, so it starts with default attributes.
  EXPECT_EQ(PDToolPalette::GetToolByToolID(twelve)->ToolAttributes(), PDToolAttr());
}

// A bundle without its attributes resource and with an icon gone still gives all 32 tools:
// natural attributes, no icon for that one tool, nothing logged beyond the usual start.
TEST_F(BrevandPaletteTest, MissingResourcesLeaveNaturalAttributesAndNoIcon) {
  pdtest::TempDir dir;
  const std::filesystem::path copy = copyOfBrevand(dir.path());
  // Row 18 is tool 19, whose icon is removed below.
  const BrevandTool& circle = BrevandTools()[18];
  std::filesystem::remove(copy / "Contents/Resources/default attributes.plist");
  // Only this removal is asserted, because the test means nothing if the icon was never there.
  ASSERT_TRUE(
      std::filesystem::remove(copy / "Contents/Resources" / (std::string(circle.icon) + ".pdf")));
  kit::Bundle* bundle = kit::Bundle::load(copy);
  ASSERT_NE(bundle, nullptr);

  kit::LogCapture log;
  const PDToolPaletteWindow window = initialise(bundle);
  ASSERT_NE(window.palette, nullptr);
  int tools = 0;
  for (const auto& group : window.palette->Groups()) {
    for (const PDToolPaletteItemRef& item : group) {
      ++tools;
      EXPECT_EQ(item->ToolAttributes(), PDToolAttr());
      const bool isCircle = item->ToolID() == PDToolID(BrevandToolIdentifier(circle));
      EXPECT_EQ(item->ToolImageURL().empty(), isCircle) << item->Name();
    }
  }
  EXPECT_EQ(tools, 32);
  // Any line other than the start line or a delegate constructor fails, so a missing resource must
  // not be logged.
  for (const std::string& line : log.lines()) {
    EXPECT_TRUE(line == "Inizializzo Zentak Brevand" ||
                line.find("Delegate::") != std::string::npos)
        << line;
  }
}

// Regression: a host that gives no bundle made the names empty; they now show as their keys.
TEST_F(BrevandPaletteTest, WithoutABundleNamesShowAsKeysAndThereAreNoIcons) {
  // With no bundle, the title and names fall back to their keys and the icon URL stays empty.
  const PDToolPaletteWindow window = initialise(nullptr);
  ASSERT_NE(window.palette, nullptr);
  EXPECT_EQ(window.title, "Brevand");
  const PDToolPaletteItemRef first = window.palette->Groups()[0][0];
  EXPECT_EQ(first->Name(), "B&V Origins");
  EXPECT_EQ(first->ToolImageURL(), "");
  EXPECT_EQ(first->ToolAttributes(), PDToolAttr());
}

}  // namespace
