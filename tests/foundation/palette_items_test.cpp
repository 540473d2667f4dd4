// Palette items made for a plug-in's tools: name, identifier, attributes, icon, drawing tool.
#include "foundation/palette_items.h"

#include <gtest/gtest.h>

#include "foundation/bundle_access.h"
#include "host/sdk/external.h"
#include "tests/foundation/test_bundle.h"

namespace {

// The same string feeds both the factory and the PDToolID built in the expectation, so the
// identifier check compares like with like whatever case the item keeps.
const std::string kTool = "6F2C1A90-4B7E-4D3A-A001-000000000003";

class PaletteItemsTest : public testing::Test {
 protected:
  // The bundle gets a Localizable table that maps the key "B&V Horizontal Line" to "Horizontal
  // Line" and a PDF resource. external_ receives it here, but gExternal is set only inside the
  // tests, so one test can run with no bundle visible.
  PaletteItemsTest() : bundle_("com.zentak.test.Items") {
    bundle_.writeTable("Localizable", {{"B&V Horizontal Line", "Horizontal Line"}});
    bundle_.writeResource("Brevand - Linea Orizzontale.pdf", "%PDF-1.4\n%%EOF\n");
    external_.setBundle(bundle_.load());
  }
  // gExternal is pointed at this fixture's external_, which dies with the fixture, so it is reset
  // before the next test can read it.
  ~PaletteItemsTest() override { gExternal = nullptr; }

  pdtest::TestBundle bundle_;
  PDExternal external_{nullptr};
  CPDDrawingToolDelegate delegate_;
};

TEST_F(PaletteItemsTest, TakesNameIdentifierAttributesIconAndWrapsTheDelegate) {
  // Only with gExternal set does the factory see the bundle, translate the name through the table
  // and find the icon.
  gExternal = &external_;
  PDToolAttr attributes;
  // The record is copied out, changed and set back so that the attributes differ from a default
  // PDToolAttr; otherwise the equality check further down would pass even if they were dropped.
  PDAttributeRec record = attributes.Attributes();
  record.penWidth = 2.5;
  attributes.SetAttributes(record);

  PDToolPaletteItemRef item = CreatePDToolPaletteItemRef(
      "B&V Horizontal Line", kTool, 1, 0u, attributes, "Brevand - Linea Orizzontale", &delegate_);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Name(), "Horizontal Line");
  EXPECT_EQ(item->ToolID(), PDToolID(kTool));
  EXPECT_EQ(item->ToolType(), 1);
  EXPECT_EQ(item->Flags(), 0u);
  EXPECT_EQ(item->ToolAttributes(), attributes);
  // The icon is named without an extension and still resolves to the .pdf file in Resources,
  // returned as a file URL of that path.
  EXPECT_EQ(item->ToolImageURL(),
            kit::fileURLFromPath(bundle_.resources() / "Brevand - Linea Orizzontale.pdf"));
  ASSERT_NE(item->Tool(), nullptr);
  // The link runs both ways: the tool knows the delegate, and the delegate's tool field is set to
  // the item's tool.
  EXPECT_EQ(item->Tool()->delegate(), &delegate_);
  EXPECT_EQ(delegate_.tool, item->Tool());
}

// A name that is not a key in the table comes back unchanged, and an icon with no resource gives
// an empty URL rather than a failure.
TEST_F(PaletteItemsTest, ANameThatIsNoKeyAndAMissingIconAreKeptAsTheyAre) {
  gExternal = &external_;
  PDToolPaletteItemRef item = CreatePDToolPaletteItemRef("Linea già tradotta", kTool, 1, 0u,
                                                         PDToolAttr(), "No Such Icon", &delegate_);
  EXPECT_EQ(item->Name(), "Linea già tradotta");
  EXPECT_EQ(item->ToolImageURL(), "");
}

// gExternal stays null here, so the same key and icon that resolve in the first test give the raw
// key and an empty URL.
TEST_F(PaletteItemsTest, BeforeTheHostGivesABundleTheNameStaysAndThereIsNoIcon) {
  PDToolPaletteItemRef item = CreatePDToolPaletteItemRef(
      "B&V Horizontal Line", kTool, 1, 0u, PDToolAttr(), "Brevand - Linea Orizzontale", &delegate_);
  EXPECT_EQ(item->Name(), "B&V Horizontal Line");
  EXPECT_EQ(item->ToolImageURL(), "");
}

TEST_F(PaletteItemsTest, TheSecondFormTakesAnExistingDrawingTool) {
  gExternal = &external_;
  // The cast picks the overload that takes an existing CPDDrawingToolBase instead of a delegate;
  // the item then wraps this tool and hands out its bridge.
  CPDDrawingTool tool(&delegate_);
  PDToolPaletteItemRef item = CreatePDToolPaletteItemRef(
      "B&V Horizontal Line", kTool, 1, 0u, PDToolAttr(), "Brevand - Linea Orizzontale",
      static_cast<CPDDrawingToolBase*>(&tool));
  EXPECT_EQ(item->DrawingTool(), tool.bridge());
  EXPECT_EQ(item->Tool(), &tool);

  // A null tool pointer is accepted and gives an item whose DrawingTool is null.
  PDToolPaletteItemRef none =
      CreatePDToolPaletteItemRef("B&V Horizontal Line", kTool, 1, 0u, PDToolAttr(), "x",
                                 static_cast<CPDDrawingToolBase*>(nullptr));
  EXPECT_EQ(none->DrawingTool(), nullptr);
}

}  // namespace
