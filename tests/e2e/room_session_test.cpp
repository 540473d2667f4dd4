// The room example session played by pdhost: doors and windows cut into a room's two-line walls
// by the Ostrana door and window tools, one door undone and drawn again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int countLinesStarting(const std::string& listing, const std::string& prefix) {
  int count = 0;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    count += line.rfind(prefix, 0) == 0 ? 1 : 0;
  }
  return count;
}

TEST(RoomSessionTest, EachOpeningCutsItsWallIntoFourPiecesBesideItsThreeGroups) {
  TempDir dir;
  const PdhostRun run = runPdhost(
      dir, {"--bundle", std::string(PD_BUNDLES_DIR) + "/Ostrana.bundle", "--out",
            (dir.path() / "out").string(), std::string(PD_SOURCE_DIR) + "/examples/room.session"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string listing = readAll(dir.path() / "out" / "room.txt");
  ASSERT_FALSE(listing.empty());
  // Eight wall lines; seven openings (four doors, the undone one drawn again, and three
  // windows) each replace two lines by four and add their jamb, symbol and centre-line groups.
  EXPECT_EQ(countLinesStarting(listing, "2 line"), 8 + 7 * 2);
  EXPECT_EQ(countLinesStarting(listing, "16 group"), 7 * 3);
  EXPECT_EQ(listing.find("nan"), std::string::npos);
  EXPECT_EQ(listing.find("inf"), std::string::npos);
  // The typed door's jambs stand 1 m (141.732283 units at 1:20) from the right wall's top end.
  EXPECT_NE(listing.find("2 line a=809,100 b=809,241.732283"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "out" / "room.png"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "out" / "room.svg"));
}

}  // namespace
}  // namespace pdtest
