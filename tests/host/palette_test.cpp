// Palettes: groups and items, the window registry that the host lists and picks from, choosing
// the current tool, and the current tool's attributes applied to objects.
#include "host/sdk/palette.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/kit/user_defaults.h"
#include "host/sdk/drawing.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/host_side/palette_control.h"
#include "tests/support/temp_dir.h"

namespace {

// Records each activation change as "active <name>" or "inactive <name>" in a vector owned by the
// fixture. Every delegate shares that one vector, so a test can check the order of calls across
// several tools.
class ActivationDelegate : public CPDDrawingToolDelegate {
 public:
  explicit ActivationDelegate(std::vector<std::string>* calls, std::string name)
      : calls_(calls), name_(std::move(name)) {}
  void becomeActive() override { calls_->push_back("active " + name_); }
  void becomeInactive() override { calls_->push_back("inactive " + name_); }

 private:
  // Not owned: points at the fixture's calls_, which outlives every delegate the fixture makes.
  std::vector<std::string>* calls_;
  std::string name_;
};

// Starts from the attributes of a fresh PDToolAttr and changes the pen colour, the pen width (to
// 3) and the fill pattern. Comparing against PDToolAttr() then shows whether a tool's own
// attributes were applied or the defaults.
PDToolAttr redPen() {
  PDToolAttr attributes;
  PDAttributeRec a = attributes.Attributes();
  a.penColor = kRedColor();
  a.penWidth = 3.0;
  a.fillPattern = kBlackPat();
  attributes.SetAttributes(a);
  return attributes;
}

class Palette : public ::testing::Test {
 protected:
  // Palettes and the current tool are global, so the registry is cleared before each test. User
  // defaults are pointed at a temporary folder so that saved tool settings land there, and the
  // previous folder is kept for TearDown.
  void SetUp() override {
    PDClearToolPalettes();
    previousFolder_ = kit::setDefaultsFolder(home_.str());
  }
  // Also detaches the active drawing, because tests pass the address of a local PDDB that is gone
  // once the test ends. Then restores the defaults folder that SetUp replaced.
  void TearDown() override {
    PDClearToolPalettes();
    SetActiveDrawingWindow(nullptr);
    kit::setDefaultsFolder(previousFolder_);
  }

  // An item wrapping a new delegate and tool that the fixture keeps alive.
  PDToolPaletteItemRef makeItem(const std::string& name, const std::string& id,
                                const PDToolAttr& attributes = PDToolAttr()) {
    // The delegate must exist before the tool that is built from it, so the order of these two
    // pushes matters; back() picks the element just added.
    delegates_.push_back(std::make_unique<ActivationDelegate>(&calls_, name));
    tools_.push_back(std::make_unique<CPDDrawingTool>(delegates_.back().get()));
    auto item =
        std::make_shared<PDToolPaletteItem>(name, PDToolID(id), kPDDrawingToolType, 0u, attributes);
    // The item keeps only this bridge to the tool; the fixture's tools_ owns the tool itself.
    item->SetDrawingTool(tools_.back()->bridge());
    return item;
  }

  pdtest::TempDir home_;
  std::string previousFolder_;
  // Shared by every delegate, in call order.
  std::vector<std::string> calls_;
  std::vector<std::unique_ptr<ActivationDelegate>> delegates_;
  std::vector<std::unique_ptr<CPDDrawingTool>> tools_;
};

constexpr const char* kIdA = "6F2C1A90-4B7E-4D3A-A001-000000000001";
constexpr const char* kIdB = "6F2C1A90-4B7E-4D3A-A001-000000000002";
constexpr const char* kIdC = "6F2C1A90-4B7E-4D3A-A002-000000000001";

// AddGroup returns the new group's index, counting from 0. AddTool refuses a null item and any
// index outside the existing groups (2 and -1 here). Items land in the group asked for whatever
// the order they were added in: b is added first but is found in group 1.
TEST_F(Palette, GroupsKeepTheirItemsInOrderAndRefuseBadGroups) {
  PDToolPalette palette(PDUUID("6F2C1A90-4B7E-4D3A-A001-100000000000"));
  EXPECT_EQ(palette.AddGroup(), 0);
  EXPECT_EQ(palette.AddGroup(), 1);
  const PDToolPaletteItemRef a = makeItem("Origins", kIdA);
  const PDToolPaletteItemRef b = makeItem("Point", kIdB);
  EXPECT_TRUE(palette.AddTool(b, 1));
  EXPECT_TRUE(palette.AddTool(a, 0));
  EXPECT_FALSE(palette.AddTool(makeItem("Lost", kIdC), 2));
  EXPECT_FALSE(palette.AddTool(makeItem("Lost", kIdC), -1));
  EXPECT_FALSE(palette.AddTool(nullptr, 0));
  ASSERT_EQ(palette.Groups().size(), 2u);
  EXPECT_EQ(palette.Groups()[0], std::vector<PDToolPaletteItemRef>{a});
  EXPECT_EQ(palette.Groups()[1], std::vector<PDToolPaletteItemRef>{b});
  EXPECT_EQ(palette.FindTool(PDToolID(kIdB)), b);
  // An empty PDToolID matches no item.
  EXPECT_EQ(palette.FindTool(PDToolID()), nullptr);
  // a was the first item made, so its tool is the first in tools_.
  EXPECT_EQ(a->Tool(), tools_[0].get());
}

TEST_F(Palette, WindowsAreRegisteredWithTitleAndPositionAndToolsFoundByIdOrName) {
  auto first = std::make_shared<PDToolPalette>(PDUUID(kIdA));
  first->AddTool(makeItem("Origins", kIdA), first->AddGroup());
  auto second = std::make_shared<PDToolPalette>(PDUUID(kIdC));
  const PDToolPaletteItemRef door = makeItem("Door", kIdC);
  second->AddTool(door, second->AddGroup());

  // The returned number is the window's place in the registry; a null palette is refused with -1
  // and is not listed.
  EXPECT_EQ(CreateToolPaletteWindow("Brevand", 0, PDTPoint<double>(32.0, 44.0), first), 0);
  EXPECT_EQ(CreateToolPaletteWindow("Ostrana", 0, PDTPoint<double>(32.0, 44.0), second), 1);
  EXPECT_EQ(CreateToolPaletteWindow("Nothing", 0, PDTPoint<double>(), nullptr), -1);

  const std::vector<PDToolPaletteWindow> windows = PDToolPaletteWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].title, "Brevand");
  EXPECT_EQ(windows[0].topLeft, PDTPoint<double>(32.0, 44.0));  // 32 from the top, 44 from the left
  EXPECT_EQ(windows[1].palette, second);

  // Lookups search every registered palette. PDFindPaletteTool takes either the ID as text, with
  // letter case ignored (the lowercase form of kIdC finds door), or the item's name.
  EXPECT_EQ(PDToolPalette::GetToolByToolID(PDToolID(kIdC)), door);
  EXPECT_EQ(PDFindPaletteTool("6f2c1a90-4b7e-4d3a-a002-000000000001"), door);
  EXPECT_EQ(PDFindPaletteTool("Door"), door);
  EXPECT_EQ(PDFindPaletteTool("Window"), nullptr);
  EXPECT_EQ(PDFindPaletteTool("6F2C1A90-4B7E-4D3A-A003-000000000001"), nullptr);
}

// Trace of calls_: choosing a gives "active A". Choosing a again adds nothing. Choosing b gives
// "inactive A" then "active B". Choosing null gives "inactive B" and puts the default attributes
// back in the active drawing.
TEST_F(Palette, ChoosingAToolTellsBothDelegatesAndTheActiveDrawing) {
  PDDB db;
  SetActiveDrawingWindow(&db);
  const PDToolPaletteItemRef a = makeItem("A", kIdA, redPen());
  const PDToolPaletteItemRef b = makeItem("B", kIdB);
  EXPECT_EQ(PDToolPalette::CurrentTool(), nullptr);
  PDToolPalette::SetCurrentTool(a);
  EXPECT_EQ(db.CurrentAttributes(), redPen().Attributes());
  PDToolPalette::SetCurrentTool(a);  // choosing the chosen tool again changes nothing
  PDToolPalette::SetCurrentTool(b);
  PDToolPalette::SetCurrentTool(nullptr);
  EXPECT_EQ(calls_, (std::vector<std::string>{"active A", "inactive A", "active B", "inactive B"}));
  EXPECT_EQ(db.CurrentAttributes(), PDToolAttr().Attributes());
}

// Before a tool is chosen in this test, the object's odd pen width is replaced by the default
// attributes. After the red pen is chosen, the object takes that tool's attributes.
TEST_F(Palette, ObjectsTakeTheCurrentToolsAttributesOrTheNaturalOnes) {
  PDObject line(kLineObj);
  PDAttributeRec odd;
  odd.penWidth = 9.0;
  line.SetAttributes(odd);
  ApplyToolAttributesToObject(line);
  EXPECT_EQ(line.Attributes(), PDToolAttr().Attributes());

  PDToolPalette::SetCurrentTool(makeItem("A", kIdA, redPen()));
  ApplyToolAttributesToObject(line);
  EXPECT_EQ(line.Attributes(), redPen().Attributes());
}

// SetToolAttributes updates the item and also stores the attributes under the tool's ID in the
// user defaults, here in the fixture's temporary folder.
TEST_F(Palette, ChangedToolAttributesAreSavedForTheTool) {
  const PDToolPaletteItemRef a = makeItem("A", kIdA);
  a->SetToolAttributes(redPen());
  EXPECT_EQ(a->ToolAttributes(), redPen());
  PDToolAttr saved;
  ASSERT_TRUE(PDUserDefaults::GetToolSettings(PDToolID(kIdA), saved));
  EXPECT_EQ(saved, redPen());
}

TEST_F(Palette, BridgeOfADestroyedToolLeadsNowhere) {
  const PDToolPaletteItemRef a = makeItem("A", kIdA);
  ASSERT_NE(a->Tool(), nullptr);
  // regression: the item's bridge outlived its tool and led to freed memory
  tools_.clear();
  EXPECT_EQ(a->Tool(), nullptr);
}

}  // namespace
