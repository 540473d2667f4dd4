// pdhost loads the built Brevand bundle and lists its palette: title, position, the nine groups,
// each tool's English name, identifier and icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kBrevand = std::string(PD_BUNDLES_DIR) + "/Brevand.bundle";

// The tools' English names in palette order, and how many each group holds.
const std::vector<std::string> kNames = {
    "Base Lines",
    "Point",
    "Horizontal Line",
    "Vertical Line",
    "Inclined Line",
    "Line by Slope",
    "Horizontal Parallels",
    "Vertical Parallels",
    "Inclined Parallels",
    "Parallels by Slope",
    "Rectangle",
    "Fixed Rectangle",
    "Rounded Rectangle",
    "Fixed Rounded Rectangle",
    "Regular Polygon",
    "Fixed Regular Polygon",
    "Circle by Diameter",
    "Circle by Radius",
    "Fixed Circle",
    "Circle Arc by Diameter",
    "Circle Arc by Radius",
    "Fixed Circle Arc",
    "Circular Sector",
    "Fixed Circular Sector",
    "Ellipse by Diameter",
    "Ellipse by Radius",
    "Fixed Ellipse",
    "Ellipse Arc by Diameter",
    "Ellipse Arc by Radius",
    "Fixed Ellipse Arc",
    "Elliptical Sector",
    "Fixed Elliptical Sector",
};
const std::vector<int> kGroupSizes = {1, 1, 4, 4, 6, 3, 5, 3, 5};

std::string expectedListing() {
  std::string text =
      "palette \"Brevand Elevations\" 6F2C1A90-4B7E-4D3A-A001-100000000000 at top 32 left 44\n";
  size_t tool = 0;
  for (size_t g = 0; g < kGroupSizes.size(); ++g) {
    text += "  group " + std::to_string(g) + "\n";
    for (int i = 0; i < kGroupSizes[g]; ++i, ++tool) {
      std::string number = tool + 1 < 10 ? "0" : "";  // appended: see pdhost_runner.h
      number += std::to_string(tool + 1);
      text += "    \"" + kNames[tool] + "\" 6F2C1A90-4B7E-4D3A-A001-0000000000" + number +
              " icon found\n";
    }
  }
  return text;
}

// The demo's own session, so that what the demo shows is what is checked here.
TEST(BrevandPaletteE2E, PdhostListsTheThirtyTwoToolsInNineGroups) {
  TempDir dir;
  const std::string session = std::string(PD_SOURCE_DIR) + "/examples/palette.session";
  const PdhostRun run = runPdhost(dir, {"--bundle", kBrevand, session});
  ASSERT_EQ(run.status, 0) << run.err << run.log;
  EXPECT_EQ(run.out, expectedListing());
  EXPECT_EQ(linesStartingWith(run.log, "Inizializzo Zentak Brevand").size(), 1u) << run.log;
  EXPECT_EQ(linesStartingWith(run.log, "OriginiDelegate::OriginiDelegate()").size(), 1u);
}

TEST(BrevandPaletteE2E, AToolIsChosenByItsEnglishName) {
  TempDir dir;
  const auto session =
      dir.write("tool.session", "drawing units mm scale 50\ntool \"Fixed Ellipse\"\n");
  const PdhostRun run = runPdhost(dir, {"--bundle", kBrevand, session.string()});
  EXPECT_EQ(run.status, 0) << run.err << run.log;
}

}  // namespace
}  // namespace pdtest
