// pdhost loads the built Ostrana bundle beside Brevand's and lists both palettes: Ostrana's title,
// position, three groups of one tool, each tool's English name, identifier and icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kBrevand = std::string(PD_BUNDLES_DIR) + "/Brevand.bundle";
const std::string kOstrana = std::string(PD_BUNDLES_DIR) + "/Ostrana.bundle";

const std::string kOstranaListing =
    "palette \"Ostrana Openings\" 6F2C1A90-4B7E-4D3A-A002-100000000000 at top 32 left 44\n"
    "  group 0\n"
    "    \"Door\" 6F2C1A90-4B7E-4D3A-A002-000000000001 icon found\n"
    "  group 1\n"
    "    \"Window\" 6F2C1A90-4B7E-4D3A-A002-000000000002 icon found\n"
    "  group 2\n"
    "    \"Offset\" 6F2C1A90-4B7E-4D3A-A002-000000000003 icon found\n";

// The demo's own session, so that what the demo shows is what is checked here.
TEST(OstranaPaletteE2E, PdhostListsOstranasThreeToolsAfterBrevandsPalette) {
  TempDir dir;
  const std::string session = std::string(PD_SOURCE_DIR) + "/examples/palette.session";
  const PdhostRun run = runPdhost(dir, {"--bundle", kBrevand, "--bundle", kOstrana, session});
  ASSERT_EQ(run.status, 0) << run.err << run.log;
  const std::vector<std::string> palettes = linesStartingWith(run.out, "palette ");
  ASSERT_EQ(palettes.size(), 2u) << run.out;
  EXPECT_EQ(palettes[0].rfind("palette \"Brevand Elevations\" ", 0), 0u) << palettes[0];
  const size_t ostrana = run.out.find("palette \"Ostrana Openings\"");
  ASSERT_NE(ostrana, std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(ostrana), kOstranaListing);
  for (const char* line : {"PortaDelegate::PortaDelegate()", "FinestraDelegate::FinestraDelegate()",
                           "EquidistanzaDelegate::EquidistanzaDelegate()"}) {
    EXPECT_EQ(linesStartingWith(run.log, line).size(), 1u) << line << "\n" << run.log;
  }
}

TEST(OstranaPaletteE2E, AnOstranaToolIsChosenByItsEnglishName) {
  TempDir dir;
  const auto session =
      dir.write("tool.session", "drawing units mm scale 50\ntool \"Offset\"\ntool \"Door\"\n");
  const PdhostRun run =
      runPdhost(dir, {"--bundle", kBrevand, "--bundle", kOstrana, session.string()});
  EXPECT_EQ(run.status, 0) << run.err << run.log;
}

}  // namespace
}  // namespace pdtest
