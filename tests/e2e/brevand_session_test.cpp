// The Brevand example session played by pdhost: the origins tool sets both base lines, the point
// and line tools draw the elevation of the plan, and the Option drop adds the two markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kSession = std::string(PD_SOURCE_DIR) + "/examples/brevand.session";

PdhostRun playSession(const TempDir& dir) {
  return runPdhost(dir, {"--bundle", std::string(PD_BUNDLES_DIR) + "/Brevand.bundle", "--out",
                         (dir.path() / "out").string(), kSession});
}

TEST(BrevandSessionTest, DrawsTheElevationAboveItsBaseLineInTheColumnsOfThePlan) {
  TempDir dir;
  const PdhostRun run = playSession(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  // The plan corners stand at x 150 and 433.464567; the elevation base line lies at y 300; at
  // 1:100 the walls are 6 m (170.07874) high and the ridge 9 m.
  const std::vector<std::string> elevation = {
      "2 line a=150,300 b=433.464567,300 pen=#000000 width=1 fill=none",
      "2 line a=150,300 b=150,129.92126 pen=#000000 width=1 fill=none",
      "2 line a=433.464567,300 b=433.464567,129.92126 pen=#000000 width=1 fill=none",
      "2 line a=150,129.92126 b=291.732283,44.88189 pen=#000000 width=1 fill=none",
      "2 line a=433.464567,129.92126 b=291.732283,44.881889 pen=#000000 width=1 fill=none",
      "19 point at=250,240.472441 pen=#000000 width=1 fill=none",
  };
  for (const std::string& line : elevation) {
    EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << line << "\n" << run.out;
  }
  // The two dropped markers: the plan's green diamond at (100, 400), the elevation's red square
  // at (100, 300).
  EXPECT_EQ(linesStartingWith(run.out, "16 group children=4").size(), 2u) << run.out;
  EXPECT_NE(run.out.find("  11 polygon closed points=5 106.013192,400 100,393.986808"),
            std::string::npos);
  EXPECT_NE(run.out.find("fill=#00ff00"), std::string::npos);
  EXPECT_NE(run.out.find("  11 polygon closed points=5 95.748031,295.748031"), std::string::npos);
  EXPECT_NE(run.out.find("fill=#ff0000"), std::string::npos);
  // The session leaves the picture and the listing, and the listing is the drawing.
  EXPECT_EQ(fileText(dir.path() / "out" / "brevand.png").substr(0, 4), "\x89PNG");
  EXPECT_NE(fileText(dir.path() / "out" / "brevand.svg").find("<svg"), std::string::npos);
  EXPECT_EQ(run.out, fileText(dir.path() / "out" / "brevand.txt"));
  // The point tool ran once, from press to release.
  EXPECT_EQ(linesStartingWith(run.log, "pahse = ").size(), 3u) << run.log;
  EXPECT_EQ(linesStartingWith(run.log, "Punto Inserito").size(), 1u) << run.log;
}

}  // namespace
}  // namespace pdtest
