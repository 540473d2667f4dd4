// The markers example session played by pdhost: the origins tool's Option drop puts both markers
// of the default base lines into the drawing in their real form.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kSession = std::string(PD_SOURCE_DIR) + "/examples/markers.session";

TEST(MarkersSessionTest, DropsBothMarkersOfTheDefaultBaseLines) {
  TempDir dir;
  const PdhostRun run = runPdhost(dir, {"--bundle", std::string(PD_BUNDLES_DIR) + "/Brevand.bundle",
                                        "--out", (dir.path() / "out").string(), kSession});
  ASSERT_EQ(run.status, 0) << run.err;
  // Listing points are "x,y": the plan base point (50 mm, 50 mm), the elevation base point
  // 100 mm below it, both lines pointing right; 100 mm shafts, 3 mm barbs 1.5 mm to each side.
  const std::string expected =
      "ZTK-BV-BasePt point 141.73228346456693 141.73228346456693\n"
      "ZTK-BV-BaseAngle real 0\n"
      "ZTK-BV-ProspettoPt point 283.46456692913387 141.73228346456693\n"
      "ZTK-BV-ProspettoAngle real 0\n"
      "16 group children=4\n"
      "  11 polygon closed points=5 147.745475,141.732283 141.732283,135.719092 "
      "135.719092,141.732283 141.732283,147.745475 147.745475,141.732283 pen=#000000 width=1 "
      "fill=#00ff00\n"
      "  2 line a=141.732283,141.732283 b=425.19685,141.732283 pen=#000000 width=1 fill=none\n"
      "  2 line a=425.19685,141.732283 b=416.692913,137.480315 pen=#000000 width=1 fill=none\n"
      "  2 line a=425.19685,141.732283 b=416.692913,145.984252 pen=#000000 width=1 fill=none\n"
      "16 group children=4\n"
      "  11 polygon closed points=5 137.480315,279.212598 145.984252,279.212598 "
      "145.984252,287.716535 137.480315,287.716535 137.480315,279.212598 pen=#000000 width=1 "
      "fill=#ff0000\n"
      "  2 line a=141.732283,283.464567 b=425.19685,283.464567 pen=#000000 width=1 fill=none\n"
      "  2 line a=425.19685,283.464567 b=416.692913,279.212598 pen=#000000 width=1 fill=none\n"
      "  2 line a=425.19685,283.464567 b=416.692913,287.716535 pen=#000000 width=1 fill=none\n";
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(fileText(dir.path() / "out" / "markers.png").substr(0, 4), "\x89PNG");
}

}  // namespace
}  // namespace pdtest
