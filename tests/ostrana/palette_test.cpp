// Ostrana's entry functions and the palette they build: identities, three groups of one tool,
// flags, names, icons, starting attributes, delegates and the palette window.
#include "ostrana/palette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/bundle_access.h"
#include "foundation/suite_identity.h"
#include "foundation/tool_attributes.h"
#include "host/kit/bundle.h"
#include "host/kit/image.h"
#include "host/kit/log.h"
#include "host/kit/property_list.h"
#include "host/sdk/external.h"
#include "host/sdk/host_side/palette_control.h"
#include "ostrana/entry.h"
#include "tests/support/built_bundle.h"
#include "tests/support/defaults_home.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A copy of the built bundle's Info.plist and resources (no code) in `folder`, to be changed.
fs::path copyOfOstrana(const fs::path& folder) {
  // Only Info.plist and Resources are copied, so the copy can be edited without touching the built
  // bundle under PD_BUNDLES_DIR.
  const fs::path built = fs::path(PD_BUNDLES_DIR) / "Ostrana.bundle";
  const fs::path copy = folder / "Ostrana.bundle";
  // Contents is created first because copy_file does not create missing parent folders; the
  // recursive copy then makes Resources itself.
  fs::create_directories(copy / "Contents");
  fs::copy_file(built / "Contents/Info.plist", copy / "Contents/Info.plist");
  fs::copy(built / "Contents/Resources", copy / "Contents/Resources", fs::copy_options::recursive);
  return copy;
}

// Derives the identifier the same way the palette does, from the Ostrana group and the tool, so
// tests look tools up without spelling their strings.
std::string identifierOf(const PaletteTool& tool) {
  return PaletteToolIdentifier(suite::kOstranaGroup, tool);
}

// Each test gets a fresh external and its own defaults home, and initialise registers the palette
// afresh.
class OstranaPaletteTest : public testing::Test {
 protected:
  // Clearing the global external and every registered palette means the next test starts with no
  // windows, which the one-window check in initialise relies on.
  ~OstranaPaletteTest() override {
    gExternal = nullptr;
    PDClearToolPalettes();
  }

  // Initialises the plug-in as the host does and returns the palette window it opened.
  PDToolPaletteWindow initialise(kit::Bundle* bundle) {
    // The bundle goes on the external before XTNLInitializeParam, because the plug-in reaches its
    // resources through it; XTNLBundle later returns this same pointer.
    external_.setBundle(bundle);
    // Zero is the result the host counts as a successful initialisation.
    EXPECT_EQ(XTNLInitializeParam(&external_), 0);
    const std::vector<PDToolPaletteWindow> windows = PDToolPaletteWindows();
    EXPECT_EQ(windows.size(), 1u);
    // On an empty list a default window comes back, whose null palette makes the caller's
    // ASSERT_NE fail cleanly instead of indexing past the end.
    return windows.empty() ? PDToolPaletteWindow() : windows.back();
  }

  pdtest::DefaultsHome home_;
  // Starts with no bundle; initialise sets one before the plug-in is called.
  PDExternal external_{nullptr};
};

TEST(OstranaEntryTest, IdentityFunctions) {
  EXPECT_EQ(XTNLVersion(), 1);
  EXPECT_STREQ(XTNLIdentifier(), "6F2C1A90-4B7E-4D3A-a002-000000000000");
  EXPECT_STREQ(XTNLVendorID(), "6F2C1A90-4B7E-4D3A-aaaa-000000000000");
  EXPECT_STREQ(XTNLVendorName(), "Zentak");
  // Two calls compared as strings check that the identifier text stays the same from call to call.
  EXPECT_EQ(std::string(XTNLIdentifier()), std::string(XTNLIdentifier()));
}

TEST_F(OstranaPaletteTest, ThreeGroupsOfOneToolWithFlagsOneOneZeroAndTheWindowAt32And44) {
  kit::Bundle* bundle = pdtest::builtBundle("Ostrana");
  ASSERT_NE(bundle, nullptr);
  const PDToolPaletteWindow window = initialise(bundle);
  ASSERT_NE(window.palette, nullptr);
  // The title is the bundle's localized value for the key "Ostrana"; the next check proves the
  // table really translates it.
  EXPECT_EQ(window.title, bundle->localizedString("Ostrana", "", ""));
  EXPECT_NE(window.title, "Ostrana");  // looked up, not the bare key
  EXPECT_EQ(window.kind, 0);
  EXPECT_EQ(window.topLeft, PDTPoint<double>(32, 44));
  EXPECT_EQ(window.palette->ID().UUIDString(), "6F2C1A90-4B7E-4D3A-A002-100000000000");

  // Rows follow palette order: group g must hold exactly the one tool of row g.
  const struct {
    const char* key;
    const char* identifier;
    unsigned flags;
    const char* delegateLine;
  } expected[] = {
      {"OT Door", "6F2C1A90-4B7E-4D3A-A002-000000000001", 1, "PortaDelegate::PortaDelegate()"},
      {"OT Window", "6F2C1A90-4B7E-4D3A-A002-000000000002", 1,
       "FinestraDelegate::FinestraDelegate()"},
      {"OT Equidistance", "6F2C1A90-4B7E-4D3A-A002-000000000003", 0,
       "EquidistanzaDelegate::EquidistanzaDelegate()"},
  };
  const auto& groups = window.palette->Groups();
  ASSERT_EQ(groups.size(), 3u);
  // SCOPED_TRACE tags every failure with the row's key, so a mismatch names the tool it concerns.
  for (size_t g = 0; g < groups.size(); ++g) {
    SCOPED_TRACE(expected[g].key);
    ASSERT_EQ(groups[g].size(), 1u);
    const PDToolPaletteItemRef& item = groups[g][0];
    EXPECT_EQ(item->ToolID().UUIDString(), expected[g].identifier);
    // Each name is looked up in the bundle's strings table by the tool's key, with empty table and
    // default arguments.
    EXPECT_EQ(item->Name(), bundle->localizedString(expected[g].key, "", ""));
    EXPECT_NE(item->Name(), expected[g].key) << "no English text";
    EXPECT_EQ(item->ToolType(), 1);
    // Door and window carry flags 1, the equidistance tool 0.
    EXPECT_EQ(item->Flags(), expected[g].flags);
    EXPECT_FALSE(item->ToolImageURL().empty());
    ASSERT_NE(item->Tool(), nullptr);
    // Every tool must have been given a delegate at initialisation, which the logging test then
    // sees constructed.
    EXPECT_NE(item->Tool()->delegate(), nullptr);
  }
}

TEST_F(OstranaPaletteTest, EachDelegateLogsItsConstructionOnceAndNothingElseIsLogged) {
  kit::Bundle* bundle = pdtest::builtBundle("Ostrana");
  ASSERT_NE(bundle, nullptr);
  // The capture is created before initialise, so the delegate constructors' log lines fall inside
  // it.
  kit::LogCapture log;
  initialise(bundle);
  // Comparing the whole vector checks at once the palette order, one line per delegate and no
  // other output.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"PortaDelegate::PortaDelegate()",
                                      "FinestraDelegate::FinestraDelegate()",
                                      "EquidistanzaDelegate::EquidistanzaDelegate()"}));
  // Initialisation keeps the external in the global gExternal; the fixture destructor resets it to
  // null.
  EXPECT_EQ(gExternal, &external_);
  EXPECT_EQ(XTNLBundle(), bundle);
}

TEST_F(OstranaPaletteTest, WithAnEmptyStringTableTheNamesAreTheKeys) {
  pdtest::TempDir dir;
  const fs::path copy = copyOfOstrana(dir.path());
  // The English table is replaced by an empty dictionary, so every lookup finds nothing and
  // returns its key.
  ASSERT_TRUE(kit::writePropertyListFile(copy / "Contents/Resources/en.lproj/Localizable.strings",
                                         kit::Value(kit::Value::Dictionary{}),
                                         kit::PropertyListFormat::Xml));
  // The edited copy is loaded in place of the built bundle; initialise then reads the empty table
  // from it.
  kit::Bundle* bundle = kit::Bundle::load(copy);
  ASSERT_NE(bundle, nullptr);
  const PDToolPaletteWindow window = initialise(bundle);
  ASSERT_NE(window.palette, nullptr);
  EXPECT_EQ(window.title, "Ostrana");
  std::vector<std::string> names;
  for (const auto& group : window.palette->Groups()) {
    for (const PDToolPaletteItemRef& item : group) {
      names.push_back(item->Name());
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"OT Door", "OT Window", "OT Equidistance"}));
}

TEST_F(OstranaPaletteTest, EveryToolStartsWithItsEntryOfTheBundlesDefaultAttributes) {
  kit::Bundle* bundle = pdtest::builtBundle("Ostrana");
  ASSERT_NE(bundle, nullptr);
  // The resource maps each tool's UUID string to a data blob of starting attributes.
  const std::optional<kit::Value> resource =
      kit::readPropertyListFile(bundle->resourcePath() + "/default attributes.plist");
  ASSERT_TRUE(resource.has_value());
  ASSERT_NE(resource->dictionary(), nullptr);
  // One entry per tool, so the file holds neither extra nor missing tools.
  EXPECT_EQ(resource->dictionary()->size(), OstranaTools().size());
  initialise(bundle);
  for (const PaletteTool& tool : OstranaTools()) {
    SCOPED_TRACE(tool.nameKey);
    const PDToolID id(identifierOf(tool));
    // Entries are keyed by the PDToolID's UUIDString form, not by the raw string identifierOf
    // returns.
    const kit::Value* entry = resource->find(id.UUIDString());
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->data(), nullptr);
    // The registered tool's attributes must equal the entry decoded by ToolAttributesFromData.
    EXPECT_EQ(PDToolPalette::GetToolByToolID(id)->ToolAttributes(),
              ToolAttributesFromData(*entry->data()));
  }
}

TEST_F(OstranaPaletteTest, EveryIconIsAPdfOfTheBuiltBundle) {
  kit::Bundle* bundle = pdtest::builtBundle("Ostrana");
  ASSERT_NE(bundle, nullptr);
  const std::vector<std::string> icons = {"Ostrana - Porta", "Ostrana - Finestra",
                                          "Ostrana - Equidistanza"};
  ASSERT_EQ(OstranaTools().size(), icons.size());
  for (size_t i = 0; i < icons.size(); ++i) {
    // Icon names are checked in palette order against the file names loaded next.
    EXPECT_EQ(OstranaTools()[i].icon, icons[i]);
    const std::optional<kit::Image> image =
        kit::Image::initWithContentsOfFile(bundle->resourcePath() + "/" + icons[i] + ".pdf");
    ASSERT_TRUE(image.has_value()) << icons[i];
    // Each PDF must load from the bundle's resources and be 24 units wide.
    EXPECT_DOUBLE_EQ(image->size().width, 24.0);
  }
}

}  // namespace
