// The shapes example session played by pdhost: a house front raised from its plan with Brevand's
// rectangle, parallel-line, arc, circle, polygon, ellipse and sector tools.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kExamples = std::string(PD_SOURCE_DIR) + "/examples/";

PdhostRun playSessions(const TempDir& dir, const std::vector<std::string>& sessions) {
  std::vector<std::string> args = {"--bundle", std::string(PD_BUNDLES_DIR) + "/Brevand.bundle",
                                   "--out", (dir.path() / "out").string()};
  for (const std::string& session : sessions) {
    args.push_back(kExamples + session);
  }
  return runPdhost(dir, args);
}

// The type number of each top-level object of a listing, in order.
std::vector<int> topLevelTypes(const std::string& listing) {
  std::vector<int> types;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] != ' ' && line[0] != '#') {
      types.push_back(std::stoi(line));
    }
  }
  return types;
}

struct Point {
  double h;
  double v;
};

// The mean of a closed polygon's distinct points (the last repeats the first): the centre of a
// regular polygon, whichever way it is turned.
Point polygonCentre(const std::string& line) {
  const std::string::size_type at = line.find("points=");
  std::istringstream in(line.substr(at + 7));
  int count = 0;
  in >> count;
  double sumH = 0;
  double sumV = 0;
  for (int i = 0; i < count; ++i) {
    double h = 0;
    double v = 0;
    char comma = 0;
    in >> h >> comma >> v;
    if (i + 1 < count) {
      sumH += h;
      sumV += v;
    }
  }
  return {sumH / (count - 1), sumV / (count - 1)};
}

TEST(ShapesSessionTest, RaisesEachShapeInItsPlanColumnAtItsHeight) {
  TempDir dir;
  const PdhostRun run = playSessions(dir, {"shapes.session"});
  ASSERT_EQ(run.status, 0) << run.err;

  // 26 plan lines and two captions, then the elevation: the wall face, the string course's two
  // lines, the window, the door, the round-headed window and its arch, the round window, the
  // octagon, the oval window and the two corner quarter-rounds.
  std::vector<int> expected(26, 2);
  expected.insert(expected.end(), {43, 43, 4, 2, 2, 4, 4, 4, 8, 9, 11, 9, 8, 8});
  EXPECT_EQ(topLevelTypes(run.out), expected) << run.out;

  // At 1:100 one metre is 28.346457 units and the ground lies on the elevation base line at
  // y 300; the plan's openings stand at x 178.35 to 212.36 (window), 274.72 to 308.74 (door)
  // and 365.43 to 399.45 (round-headed window).
  const std::vector<std::string> shapes = {
      // The wall face, 10 m by 6 m.
      "4 rect rect=150,129.92126,433.464567,300 rot=0",
      // The string course at 3 m and 3.15 m.
      "2 line a=150,214.96063 b=433.464567,214.96063",
      "2 line a=150,210.708661 b=433.464567,210.708661",
      // The fixed window hangs from its bottom left corner: sill 0.9 m, head 2.3 m.
      "4 rect rect=178.346457,234.80315,212.362205,274.488189 rot=0",
      // The door from jamb to jamb, 2.1 m high.
      "4 rect rect=274.724409,240.472441,308.740157,300 rot=0",
      // The arch: the upper half of a 1.2 m circle whose centre sits on the window head.
      "8 arc rect=365.433071,217.795276,399.448819,251.811024 start=270 sweep=180 rot=0",
      // The round window, 0.9 m across, centred at 4.5 m over its ticks.
      "9 oval rect=182.598425,159.685039,208.110237,185.19685 rot=0",
      // The oval window, 1 m by 0.7 m, centred at 4.5 m.
      "9 oval rect=368.267717,162.519685,396.614173,182.362205 rot=0",
      // The quarter-rounds, centred on the top corners, turned into the wall.
      "8 arc rect=121.653543,101.574803,178.346457,158.267717 start=90 sweep=90 rot=0",
      "8 arc rect=405.11811,101.574803,461.811024,158.267717 start=180 sweep=90 rot=0",
  };
  for (const std::string& shape : shapes) {
    EXPECT_NE(run.out.find(shape + " "), std::string::npos) << shape << "\n" << run.out;
  }

  // The octagon centred over its ticks (x 291.73) at 4.5 m (y 172.44).
  const std::vector<std::string> polygons = linesStartingWith(run.out, "11 polygon closed ");
  ASSERT_EQ(polygons.size(), 1u) << run.out;
  EXPECT_NE(polygons[0].find("points=9 "), std::string::npos) << polygons[0];
  const Point centre = polygonCentre(polygons[0]);
  EXPECT_NEAR(centre.h, 291.732283, 1e-5) << polygons[0];
  EXPECT_NEAR(centre.v, 172.440945, 1e-5) << polygons[0];

  // The session leaves the picture and the listing, and the listing is the drawing.
  EXPECT_EQ(fileText(dir.path() / "out" / "shapes.png").substr(0, 4), "\x89PNG");
  EXPECT_NE(fileText(dir.path() / "out" / "shapes.svg").find("<svg"), std::string::npos);
  EXPECT_EQ(run.out, fileText(dir.path() / "out" / "shapes.txt"));
}

// Pins a session that leaned on the tools' defaults: the demo plays every example in one
// settings folder, so the settings other sessions leave behind must not move a shape.
TEST(ShapesSessionTest, DrawsTheSameAfterOtherSessionsChangedTheSettings) {
  TempDir fresh;
  const PdhostRun alone = playSessions(fresh, {"shapes.session"});
  ASSERT_EQ(alone.status, 0) << alone.err;

  TempDir used;
  const PdhostRun after =
      playSessions(used, {"brevand.session", "panel.session", "shapes.session"});
  ASSERT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(fileText(used.path() / "out" / "shapes.txt"),
            fileText(fresh.path() / "out" / "shapes.txt"));
}

}  // namespace
}  // namespace pdtest
