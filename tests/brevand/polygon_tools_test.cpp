// The regular polygon tools' geometry: vertices on an upright ellipse at the typed height, placed
// by each anchor code, turned with the elevation base line, and the drag factor of the fixed tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "brevand/settings.h"
#include "brevand/tools/polygon_tools.h"
#include "host/kit/cursor.h"
#include "host/kit/sound.h"
#include "tests/brevand/base_lines.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

constexpr double kPi = std::numbers::pi;

const BaseLines& kDefault = kDefaultBaseLines;
const BaseLines kUpright{PDTPoint<double>(141.73228346456693, 141.73228346456693), 0.0,
                         PDTPoint<double>(400, 300), kPi / 2};
const BaseLines kTurned{PDTPoint<double>(50, 60), kPi / 3, PDTPoint<double>(500, 80), -kPi / 6};

enum class Placed { kCentre, kLowest, kHighest };

// Each code's first-vertex angle (from straight down toward +h) for n sides, and which point
// comes to the height.
struct AnchorCase {
  int code;
  double (*startAngle)(int sides);
  Placed placed;
};

const std::vector<AnchorCase> kAnchorCases = {
    {0, [](int) { return kPi; }, Placed::kCentre},
    {1, [](int) { return 0.0; }, Placed::kCentre},
    {2, [](int n) { return kPi / n + 3 * kPi / 2; }, Placed::kCentre},
    {3, [](int n) { return kPi / n + kPi / 2; }, Placed::kCentre},
    {4, [](int) { return kPi; }, Placed::kLowest},
    {5, [](int) { return 0.0; }, Placed::kLowest},
    {6, [](int) { return 0.0; }, Placed::kHighest},
    {7, [](int) { return kPi; }, Placed::kHighest},
    {8, [](int) { return kPi / 2; }, Placed::kLowest},
    {9, [](int n) { return kPi / n + kPi / 2; }, Placed::kLowest},
    {10, [](int n) { return kPi / n + 3 * kPi / 2; }, Placed::kHighest},
    {11, [](int) { return 3 * kPi / 2; }, Placed::kHighest},
};

// The polygon expected in the elevation frame: centre at distance s along the elevation base line
// and height q, vertical semi-axis rv, horizontal rh; lifted or lowered so that its lowest or
// highest point (the centre counting as a point) sits at q.
std::vector<PDTPoint<double>> expectedPolygon(const BaseLines& bases, double s, double q, double rv,
                                              double rh, int sides, double phi0, Placed placed) {
  std::vector<double> rise;  // height of each point above the centre
  std::vector<double> across;
  for (int i = 0; i <= sides; ++i) {
    const double phi = i * 2 * kPi / sides + phi0;
    rise.push_back(-rv * std::cos(phi));
    across.push_back(rh * std::sin(phi));
  }
  double shift = 0;
  if (placed == Placed::kLowest) {
    shift = -std::min(0.0, *std::min_element(rise.begin(), rise.end()));
  } else if (placed == Placed::kHighest) {
    shift = -std::max(0.0, *std::max_element(rise.begin(), rise.end()));
  }
  std::vector<PDTPoint<double>> points;
  for (size_t i = 0; i < rise.size(); ++i) {
    points.push_back(bases.at(s + across[i], q + shift + rise[i]));
  }
  return points;
}

void expectPolygon(const PDObject& polygon, const std::vector<PDTPoint<double>>& expected,
                   const std::string& what) {
  EXPECT_EQ(polygon.ObjectType(), kPolyObj) << what;
  EXPECT_TRUE(polygon.Closed()) << what;
  ASSERT_EQ(polygon.PolygonRef().size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    expectNear(polygon.PolygonRef().GetPoint(i), expected[i],
               (what + ", point " + std::to_string(i)).c_str());
  }
}

class PolygonToolsTest : public ToolTest {
 protected:
  // Tool 15 by two clicks: its committed objects.
  std::vector<PDObject> clicks(const PDTPoint<double>& p0, const PDTPoint<double>& p1,
                               double scale = 1.0) {
    ToolRun run(std::make_unique<PoligonoRegolareDelegate>(), scale);
    run.twoClicks(p0, p1);
    return run.driver().committed();
  }
  // Tool 16 by a drag: its committed objects.
  std::vector<PDObject> drag(const PDTPoint<double>& p0, const PDTPoint<double>& p1,
                             double scale = 1.0) {
    ToolRun run(std::make_unique<PoligonoRegolareFissoDelegate>(), scale);
    run.drag(p0, p1);
    return run.driver().committed();
  }
};

TEST_F(PolygonToolsTest, TwoClicksAlongTheBaseLineGiveAPentagonOnTheirMidpoint) {
  SetQuotaPoligonoRegolare(70);
  SetNumLatiPoligonoRegolare(5);
  SetAncoraggioPoligonoRegolare(0);
  const std::vector<PDObject> made = clicks(PDTPoint<double>(100, 100), PDTPoint<double>(100, 200));
  ASSERT_EQ(made.size(), 1u);
  const PDPolygonRef points = made[0].PolygonRef();
  ASSERT_EQ(points.size(), 6u);
  const PDTPoint<double> centre(kElevationV - 70, 150);
  // A vertex at the top, a horizontal side at the bottom, all on the circle of diameter 100.
  expectNear(points.GetPoint(0), PDTPoint<double>(centre.v - 50, 150), "top vertex");
  expectNear(points.GetPoint(5), points.GetPoint(0), "closing point");
  EXPECT_NEAR(points.GetPoint(2).v, points.GetPoint(3).v, kTolerance);
  EXPECT_NEAR(points.GetPoint(2).v, centre.v + 50 * std::cos(kPi / 5), kTolerance);
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(points.GetPoint(i).Distance(centre), 50, kTolerance) << "point " << i;
  }
}

TEST_F(PolygonToolsTest, EveryAnchorPlacesTheTwoClickPolygonOnAnyBaseLines) {
  SetQuotaPoligonoRegolare(700);
  SetNumLatiPoligonoRegolare(5);
  const double scale = 10;
  const PDTPoint<double> p0(180, 120);
  const PDTPoint<double> p1(230, 310);
  for (const BaseLines& bases : {kDefault, kUpright, kTurned}) {
    bases.store();
    const double s0 = bases.along(p0);
    const double s1 = bases.along(p1);
    for (const AnchorCase& c : kAnchorCases) {
      SetAncoraggioPoligonoRegolare(static_cast<std::int8_t>(c.code));
      const std::vector<PDObject> made = clicks(p0, p1, scale);
      ASSERT_EQ(made.size(), 1u) << "code " << c.code;
      expectPolygon(made[0],
                    expectedPolygon(bases, (s0 + s1) / 2, 70, p0.Distance(p1) / 2,
                                    std::abs(s1 - s0) / 2, 5, c.startAngle(5), c.placed),
                    "code " + std::to_string(c.code) + ", elevation angle " +
                        std::to_string(bases.elevationAngle));
    }
  }
}

TEST_F(PolygonToolsTest, AnchorsFiveAndSevenPutTheFirstVertexAtTheHeight) {
  SetQuotaPoligonoRegolare(70);
  SetNumLatiPoligonoRegolare(5);
  for (const BaseLines& bases : {kDefault, kUpright}) {
    bases.store();
    for (int code : {5, 7}) {
      SetAncoraggioPoligonoRegolare(static_cast<std::int8_t>(code));
      const std::vector<PDObject> made =
          clicks(PDTPoint<double>(100, 100), PDTPoint<double>(100, 200));
      ASSERT_EQ(made.size(), 1u);
      expectNear(made[0].PolygonRef().GetPoint(0),
                 bases.at(bases.along(PDTPoint<double>(100, 150)), 70),
                 code == 5 ? "lowest vertex" : "highest vertex");
    }
  }
}

TEST_F(PolygonToolsTest, ClicksAcrossThePlanBaseLineGiveAPolygonOfNoWidth) {
  SetNumLatiPoligonoRegolare(5);
  const std::vector<PDObject> made = clicks(PDTPoint<double>(100, 150), PDTPoint<double>(300, 150));
  ASSERT_EQ(made.size(), 1u);
  const PDPolygonRef points = made[0].PolygonRef();
  ASSERT_EQ(points.size(), 6u);
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points.GetPoint(i).h, 150) << "point " << i;
  }
  EXPECT_NEAR(points.GetPoint(0).v, kElevationV - 70 - 100, kTolerance);
}

struct DragCase {
  const char* what;
  PDTPoint<double> p1;  // from the press (200, 200)
  double c;
};

TEST_F(PolygonToolsTest, TheFixedPolygonIsScaledAcrossByTheDragDirection) {
  SetQuotaPoligonoRegolareFisso(500);
  SetNumLatiPoligonoRegolareFisso(6);
  SetDimensionePoligonoRegolareFisso(2000);
  const double scale = 10;
  const PDTPoint<double> p0(200, 200);
  const std::vector<DragCase> cases = {
      {"no drag", p0, 1.0},
      {"along the base line", PDTPoint<double>(200, 260), 1.0},
      {"at 60 degrees", PDTPoint<double>(200 + 60 * std::sin(kPi / 3), 230), 0.5},
      {"against the base line", PDTPoint<double>(200, 140), -1.0},
  };
  for (const BaseLines& bases : {kDefault, kUpright}) {
    bases.store();
    for (const DragCase& c : cases) {
      for (int code : {0, 2}) {
        SetAncoraggioPoligonoRegolareFisso(static_cast<std::int8_t>(code));
        const std::vector<PDObject> made = drag(p0, c.p1, scale);
        ASSERT_EQ(made.size(), 1u) << c.what;
        expectPolygon(
            made[0],
            expectedPolygon(bases, bases.along(p0), 50, 100, 100 * c.c, 6,
                            kAnchorCases[static_cast<size_t>(code)].startAngle(6), Placed::kCentre),
            std::string(c.what) + ", code " + std::to_string(code));
      }
    }
  }
}

TEST_F(PolygonToolsTest, TheFixedPolygonStandsOnOrHangsFromTheHeightAsTheTwoClickOneDoes) {
  SetQuotaPoligonoRegolareFisso(30);
  SetNumLatiPoligonoRegolareFisso(5);
  SetDimensionePoligonoRegolareFisso(80);
  const PDTPoint<double> p0(150, 250);
  const PDTPoint<double> p1(150 + 40 * std::sin(kPi / 3), 270);  // c = 0.5
  for (const BaseLines& bases : {kDefault, kUpright}) {
    bases.store();
    for (const AnchorCase& c : kAnchorCases) {
      SetAncoraggioPoligonoRegolareFisso(static_cast<std::int8_t>(c.code));
      const std::vector<PDObject> made = drag(p0, p1);
      ASSERT_EQ(made.size(), 1u) << "code " << c.code;
      expectPolygon(
          made[0],
          expectedPolygon(bases, bases.along(p0), 30, 40, 20, 5, c.startAngle(5), c.placed),
          "code " + std::to_string(c.code));
    }
  }
}

struct CursorCase {
  int code;
  const char* cursor;
};

// Pins the code-to-cursor table of both polygon tools: a swapped pair (the right and left forms
// of a code) would show the wrong anchor. The fixed tool shows only the centred ones while it
// draws; cursorUpdate, which the host calls after each event, shows all twelve.
TEST_F(PolygonToolsTest, EachCodeShowsItsOwnCursor) {
  const std::vector<CursorCase> cases = {
      {0, "PolyRegCentroBottomLato"}, {1, "PolyRegCentroTopLato"}, {2, "PolyRegCentroVertexDX"},
      {3, "PolyRegCentroVertexSX"},   {4, "PolyRegBottomLato"},    {5, "PolyRegBottomVertex1"},
      {6, "PolyRegTopLato"},          {7, "PolyRegTopVertex1"},    {8, "PolyRegBottomVertex2DX"},
      {9, "PolyRegBottomVertex2SX"},  {10, "PolyRegTopVertex2DX"}, {11, "PolyRegTopVertex2SX"},
  };
  for (const CursorCase& c : cases) {
    const auto code = static_cast<std::int8_t>(c.code);
    SetAncoraggioPoligonoRegolare(code);
    SetAncoraggioPoligonoRegolareFisso(code);
    const std::string what = "code " + std::to_string(c.code);

    ToolRun twoClick(std::make_unique<PoligonoRegolareDelegate>());
    kit::setHostCursor(0);
    twoClick.delegate().cursorUpdate();
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << what << ", two-click, cursorUpdate";
    twoClick.driver().click(PDTPoint<double>(100, 100));
    kit::setHostCursor(0);
    twoClick.delegate().createObjects(kPDPhaseTracking);
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << what << ", two-click, tracking";

    ToolRun fixed(std::make_unique<PoligonoRegolareFissoDelegate>());
    kit::setHostCursor(0);
    fixed.delegate().cursorUpdate();
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << what << ", fixed, cursorUpdate";
    fixed.driver().press(PDTPoint<double>(100, 100));
    kit::setHostCursor(0);
    fixed.delegate().createObjects(kPDPhaseTracking);
    EXPECT_EQ(kit::currentCursorName(), c.code < 4 ? c.cursor : "host:0")
        << what << ", fixed, tracking";
  }
}

struct FewSidesCase {
  int sides;
  int code;
  std::vector<PDTPoint<double>> rise;  // (height above the centre, distance across) per point
};

// One side is two coincident points; two sides a segment there and back.
TEST_F(PolygonToolsTest, OneAndTwoSidesGiveDegeneratePolygons) {
  SetQuotaPoligonoRegolareFisso(0);
  SetDimensionePoligonoRegolareFisso(100);
  const PDTPoint<double> p0(150, 250);
  const PDTPoint<double> centre(kElevationV, 250);
  const std::vector<FewSidesCase> cases = {
      {1, 1, {PDTPoint<double>(-50, 0), PDTPoint<double>(-50, 0)}},
      {2, 0, {PDTPoint<double>(50, 0), PDTPoint<double>(-50, 0), PDTPoint<double>(50, 0)}},
      {2, 1, {PDTPoint<double>(-50, 0), PDTPoint<double>(50, 0), PDTPoint<double>(-50, 0)}},
  };
  for (const FewSidesCase& c : cases) {
    SetNumLatiPoligonoRegolareFisso(static_cast<std::int8_t>(c.sides));
    SetAncoraggioPoligonoRegolareFisso(static_cast<std::int8_t>(c.code));
    const std::vector<PDObject> made = drag(p0, p0);
    ASSERT_EQ(made.size(), 1u) << c.sides << " sides";
    std::vector<PDTPoint<double>> expected;
    for (const PDTPoint<double>& r : c.rise) {
      expected.push_back(PDTPoint<double>(centre.v - r.v, centre.h + r.h));
    }
    expectPolygon(made[0], expected, std::to_string(c.sides) + " sides");
  }
}

// Regression: no side means an infinite angular step, which put a point at NaN into the drawing;
// a negative count has no point at all. Neither is a shape: nothing is committed, no sound plays.
TEST_F(PolygonToolsTest, NoOrNegativeSidesCommitNothing) {
  for (int sides : {0, -3}) {
    SetNumLatiPoligonoRegolare(static_cast<std::int8_t>(sides));
    SetNumLatiPoligonoRegolareFisso(static_cast<std::int8_t>(sides));
    kit::AudioCapture audio;
    EXPECT_TRUE(clicks(PDTPoint<double>(100, 100), PDTPoint<double>(100, 200)).empty()) << sides;
    EXPECT_TRUE(drag(PDTPoint<double>(100, 100), PDTPoint<double>(100, 200)).empty()) << sides;
    EXPECT_TRUE(audio.names().empty()) << sides;
  }
}

// A code outside the table sets no cursor; tool 15 builds about the drawing's origin, tool 16
// about the press, both with the first vertex at the bottom and the centre at the height.
TEST_F(PolygonToolsTest, ACodeOutsideTheTableSetsNoCursorAndTakesTheDefaultGeometry) {
  SetQuotaPoligonoRegolare(70);
  SetNumLatiPoligonoRegolare(4);
  SetQuotaPoligonoRegolareFisso(70);
  SetNumLatiPoligonoRegolareFisso(4);
  SetDimensionePoligonoRegolareFisso(100);
  const PDTPoint<double> p0(100, 100);
  const PDTPoint<double> p1(100, 200);
  for (int code : {12, 127, -1}) {
    SetAncoraggioPoligonoRegolare(static_cast<std::int8_t>(code));
    SetAncoraggioPoligonoRegolareFisso(static_cast<std::int8_t>(code));
    kit::setHostCursor(0);
    const std::vector<PDObject> twoClick = clicks(p0, p1);
    ASSERT_EQ(twoClick.size(), 1u) << code;
    expectPolygon(twoClick[0],
                  {PDTPoint<double>(50, 0), PDTPoint<double>(0, 50), PDTPoint<double>(-50, 0),
                   PDTPoint<double>(0, -50), PDTPoint<double>(50, 0)},
                  "tool 15, code " + std::to_string(code));
    const std::vector<PDObject> fixed = drag(p0, p1);
    ASSERT_EQ(fixed.size(), 1u) << code;
    expectPolygon(fixed[0],
                  expectedPolygon(kDefault, kDefault.along(p0), 70, 50, 50, 4, 0, Placed::kCentre),
                  "tool 16, code " + std::to_string(code));
    EXPECT_EQ(kit::currentCursorName(), "host:0") << code;
  }
}

}  // namespace
}  // namespace pdtest
