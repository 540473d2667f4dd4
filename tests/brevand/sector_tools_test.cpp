// The sector tools' quarter arcs: the box of the whole circle or ellipse around the pivot per
// anchor code, the side test of the two-click tools, the fixed tools' drag factor, codes outside
// the tables, and a turned elevation base line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "brevand/settings.h"
#include "brevand/tools/sector_tools.h"
#include "host/kit/cursor.h"
#include "tests/brevand/base_lines.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kThreshold = 2.4240684055476797e-08;

// The box of an arc as offsets from the pivot K, in drawing units: left, top, right, bottom.
struct Box {
  double left;
  double top;
  double right;
  double bottom;
};

void expectBox(const PDObject& arc, const PDTPoint<double>& k, const Box& box,
               const std::string& what) {
  const PDTRect<double> r = arc.UnRtRect();
  EXPECT_NEAR(r.left - k.h, box.left, kTolerance) << what;
  EXPECT_NEAR(r.top - k.v, box.top, kTolerance) << what;
  EXPECT_NEAR(r.right - k.h, box.right, kTolerance) << what;
  EXPECT_NEAR(r.bottom - k.v, box.bottom, kTolerance) << what;
}

using Factory = std::function<std::unique_ptr<CPDDrawingToolDelegate>()>;

struct Tool {
  int number;
  Factory make;
  void (*setAnchor)(std::int8_t);
  bool oneClick;
};

const Tool kTool23{23, [] { return std::make_unique<SettoreCircolareDelegate>(); },
                   &SetAncoraggioSettoreCircolare, false};
const Tool kTool24{24, [] { return std::make_unique<SettoreCircolareFissoDelegate>(); },
                   &SetAncoraggioSettoreCircolareFisso, true};
const Tool kTool31{31, [] { return std::make_unique<SettoreEllisseDelegate>(); },
                   &SetAncoraggioSettoreEllisse, false};
const Tool kTool32{32, [] { return std::make_unique<SettoreEllisseFissaDelegate>(); },
                   &SetAncoraggioSettoreEllisseFissa, true};

class SectorToolsTest : public ToolTest {
 protected:
  // Runs the tool over p0 and p1 with the cursor cleared first and returns its one committed
  // object.
  PDObject commit(const Tool& tool, const PDTPoint<double>& p0, const PDTPoint<double>& p1,
                  double scale = 1.0) {
    ToolRun run(tool.make(), scale);
    kit::setHostCursor(0);
    if (tool.oneClick) {
      run.drag(p0, p1);
    } else {
      run.twoClicks(p0, p1);
    }
    EXPECT_EQ(run.driver().committed().size(), 1u) << "tool " << tool.number;
    if (run.driver().committed().empty()) {
      return PDObject();
    }
    const PDObject arc = run.driver().committed()[0];
    EXPECT_EQ(arc.ObjectType(), kArcObj);
    EXPECT_EQ(arc.ArcAngle(), kPi / 2);
    return arc;
  }
};

struct CodeCase {
  int code;
  bool clickLeft;  // the second click lies behind the first along the plan base line
  Box box;         // for a box 120 by 120
  double start;
  const char* cursor;
};

TEST_F(SectorToolsTest, TwoClickCodesMirrorTheBoxByTheSideOfTheSecondClick) {
  // P1 60 units from P0 along the plan base line either way: the box is 120 by 120 at K.
  SetQuotaSettoreCircolare(10);
  const PDTPoint<double> p0(100, 200);
  const PDTPoint<double> k(kElevationV - 10, 200);
  const std::vector<CodeCase> cases = {
      {0, false, {-120, -60, 0, 60}, 0, "ArcoUpBottomCursor"},
      {0, true, {0, -60, 120, 60}, 3 * kPi / 2, "ArcoUpBottomCursor"},
      {1, false, {-120, 0, 0, 120}, 0, "SettoreUpTopCursor"},
      {1, true, {0, 0, 120, 120}, 3 * kPi / 2, "SettoreUpTopCursor"},
      {2, false, {-120, -60, 0, 60}, kPi / 2, "SettoreDwTopCursor"},
      {2, true, {0, -60, 120, 60}, kPi, "SettoreDwTopCursor"},
      {3, false, {-120, -120, 0, 0}, kPi / 2, "SettoreDwBottomCursor"},
      {3, true, {0, -120, 120, 0}, kPi, "SettoreDwBottomCursor"},
  };
  for (const CodeCase& c : cases) {
    const std::string what = "code " + std::to_string(c.code) + (c.clickLeft ? " left" : " right");
    SetAncoraggioSettoreCircolare(static_cast<std::int8_t>(c.code));
    const PDObject arc = commit(kTool23, p0, PDTPoint<double>(100, c.clickLeft ? 140 : 260));
    expectBox(arc, k, c.box, what);
    EXPECT_EQ(arc.StartAngle(), c.start) << what;
    EXPECT_EQ(arc.Rotation(), 0.0) << what;
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << what;
  }
}

TEST_F(SectorToolsTest, FixedCodesPlaceThePivotOnTheBoxWithoutASideTest) {
  // An empty drag: c = 1, a radius of 5 m at 1:100 gives a box 100 by 100.
  SetQuotaSettoreCircolareFisso(0);
  SetRaggioSettoreCircolareFisso(5000);
  const PDTPoint<double> p0(100, 200);
  const PDTPoint<double> k(kElevationV, 200);
  const std::vector<CodeCase> cases = {
      {0, false, {-50, -50, 50, 50}, 3 * kPi / 2, "ArcoFUpBottomLeftCursor"},
      {1, false, {-50, -50, 50, 50}, 0, "ArcoFUpBottomCenterCursor"},
      {2, false, {-50, -50, 50, 50}, kPi / 2, "ArcoFUpBottomRightCursor"},
      {3, false, {-50, -50, 50, 50}, kPi, "ArcoFUpTopCursor"},
      {4, false, {-50, 0, 50, 100}, 3 * kPi / 2, "ArcoFDwTopLeftCursor"},
      {5, false, {-50, 0, 50, 100}, 0, "ArcoFDwTopCenterCursor"},
      {6, false, {-100, -50, 0, 50}, 0, "ArcoFDwTopRightCursor"},
      {7, false, {-100, -50, 0, 50}, kPi / 2, "ArcoFDwBottomCursor"},
      {8, false, {-50, -100, 50, 0}, kPi / 2, "ArcoFDwBottomCursor"},
      {9, false, {-50, -100, 50, 0}, kPi, "ArcoFDwBottomCursor"},
      {10, false, {0, -50, 100, 50}, kPi, "ArcoFDwBottomCursor"},
      {11, false, {0, -50, 100, 50}, 3 * kPi / 2, "ArcoFDwBottomCursor"},
  };
  for (const CodeCase& c : cases) {
    const std::string what = "code " + std::to_string(c.code);
    SetAncoraggioSettoreCircolareFisso(static_cast<std::int8_t>(c.code));
    const PDObject arc = commit(kTool24, p0, p0, 100);
    expectBox(arc, k, c.box, what);
    EXPECT_EQ(arc.StartAngle(), c.start) << what;
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << what;
    // The same cursor when the host asks for it outside a run.
    auto delegate = kTool24.make();
    kit::setHostCursor(0);
    delegate->cursorUpdate();
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << what << " (cursorUpdate)";
  }
}

struct SizeCase {
  const char* what;
  const Tool* tool;
  std::function<void()> settings;
  PDTPoint<double> p1;  // from p0 (100, 200)
  double scale;
  Box box;  // code 1 of the two-click tools (second click to the right), code 0 of the fixed ones
};

TEST_F(SectorToolsTest, SizesComeFromTheClicksOrTheTypedRadiiAndTheDragFactor) {
  const PDTPoint<double> p0(100, 200);
  const double s60 = std::sin(kPi / 3);
  const PDTPoint<double> at60(100 + 100 * s60, 250);  // 100 away at 60 degrees: W = 50
  const std::vector<SizeCase> cases = {
      {"23 at 60 degrees: 2W by 2Lp", &kTool23, [] {}, at60, 1, {-100, 0, 0, 200}},
      {"31 at 60 degrees: 2W by Altezza / Scale",
       &kTool31,
       [] { SetAltezzaSettoreEllisse(3000); },
       at60,
       10,
       {-100, 0, 0, 300}},
      {"24 along the base line: c = 1",
       &kTool24,
       [] { SetRaggioSettoreCircolareFisso(40); },
       PDTPoint<double>(100, 260),
       1,
       {-40, -40, 40, 40}},
      {"24 at 60 degrees: c = 0.5",
       &kTool24,
       [] { SetRaggioSettoreCircolareFisso(40); },
       at60,
       1,
       {-20, -40, 20, 40}},
      {"24 at right angles: no width",
       &kTool24,
       [] { SetRaggioSettoreCircolareFisso(40); },
       PDTPoint<double>(160, 200),
       1,
       {0, -40, 0, 40}},
      {"32 along, 1:50",
       &kTool32,
       [] {
         SetRaggioOSettoreEllisseFissa(2500);
         SetRaggioVSettoreEllisseFissa(1000);
       },
       PDTPoint<double>(100, 300),
       50,
       {-50, -20, 50, 20}},
  };
  for (const SizeCase& c : cases) {
    c.settings();
    c.tool->setAnchor(c.tool->oneClick ? 0 : 1);
    const PDObject arc = commit(*c.tool, p0, c.p1, c.scale);
    expectBox(arc, PDTPoint<double>(kElevationV, 200), c.box, c.what);
  }
}

TEST_F(SectorToolsTest, DraggingAgainstTheBaseLineFlipsTheEdgeAnchoredFixedBoxes) {
  // c = -1: Sh = -80, so codes 6 and 7 put the box on the +h side, 10 and 11 on the -h side.
  SetRaggioSettoreCircolareFisso(40);
  const PDTPoint<double> p0(100, 200);
  for (int code : {6, 7, 10, 11}) {
    SetAncoraggioSettoreCircolareFisso(static_cast<std::int8_t>(code));
    const PDObject arc = commit(kTool24, p0, PDTPoint<double>(100, 150));
    const Box box = code < 10 ? Box{0, -40, 80, 40} : Box{-80, -40, 0, 40};
    expectBox(arc, PDTPoint<double>(kElevationV, 200), box, "code " + std::to_string(code));
  }
}

TEST_F(SectorToolsTest, EmptyClicksGiveAZeroWidthArcOnTheMinusSide) {
  // The clicks lie at no distance from each other: the -h column, start 0 for code 0.
  SetAncoraggioSettoreCircolare(0);
  SetAncoraggioSettoreEllisse(0);
  SetAltezzaSettoreEllisse(500);
  const PDTPoint<double> p0(100, 200);
  const PDTPoint<double> k(kElevationV, 200);
  const PDObject circle = commit(kTool23, p0, p0);
  expectBox(circle, k, {0, 0, 0, 0}, "23");
  EXPECT_EQ(circle.StartAngle(), 0.0);
  const PDObject ellipse = commit(kTool31, p0, p0, 2);
  expectBox(ellipse, k, {0, -125, 0, 125}, "31");
  EXPECT_EQ(ellipse.StartAngle(), 0.0);
}

struct TurnedSideCase {
  const char* what;
  double planAngle;
  double elevationAngle;
};

// Regression: the side was read from the projected clicks' angle less the plan base angle, so on
// turned base lines both click directions put the arc on the same side.
TEST_F(SectorToolsTest, TheTwoClickDirectionsMirrorWhateverTheBaseLinesTurn) {
  const std::vector<TurnedSideCase> cases = {
      {"unturned", 0.0, 0.0},
      {"both 0.5", 0.5, 0.5},
      {"both 2.5", 2.5, 2.5},
      {"plan -30 degrees", -kPi / 6, 0.0},
      {"plan pi", kPi, 0.0},
      {"plan just short of -pi", -kPi + 1e-9, 0.0},
      {"elevation a quarter turn", 0.0, kPi / 2},
      {"elevation -2, plan 1", 1.0, -2.0},
  };
  const PDTPoint<double> p0(400, 300);
  for (const TurnedSideCase& c : cases) {
    BaseLines lines = kDefaultBaseLines;
    lines.planAngle = c.planAngle;
    lines.elevationAngle = c.elevationAngle;
    lines.store();
    // 60 units along the plan base line, forward or backward.
    const PDTPoint<double> step(60 * std::sin(c.planAngle), 60 * std::cos(c.planAngle));
    for (const Tool* tool : {&kTool23, &kTool31}) {
      tool->setAnchor(0);
      for (bool backward : {false, true}) {
        const std::string what = std::string(c.what) + ", tool " + std::to_string(tool->number) +
                                 (backward ? ", backward" : ", forward");
        const PDTPoint<double> p1 = backward ? p0 - step : p0 + step;
        const PDObject arc = commit(*tool, p0, p1);
        // Backward takes the +h column (start 3 pi / 2), forward the -h column (start 0).
        EXPECT_EQ(arc.StartAngle(), backward ? 3 * kPi / 2 : 0.0) << what;
        // Before the turn the box lies wholly on its column's side of K.
        const PDTPoint<double> k = lines.proj(p0, 0);
        PDObject upright = arc;
        upright.Rotate(nullptr, -arc.Rotation(), k);
        const double middle = upright.UnRtRect().MidPt().h - k.h;
        EXPECT_NEAR(middle, backward ? 60 : -60, 1e-6) << what;
      }
    }
  }
}

// The side test on its own: the sign of the distance along the elevation base line, with a dead
// band of the threshold times the clicks' distance; what is not a number takes the -h side.
TEST(SectorSideTest, OnlyADistanceBehindTheDeadBandTakesThePlusSide) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double along;
    double length;
    bool plus;
  } cases[] = {
      {-60, 60, true},
      {60, 60, false},
      {0, 0, false},
      {-kThreshold * 60, 60, false},
      {std::nextafter(-kThreshold * 60, -1.0), 60, true},
      {-1e-10, 60, false},
      {nan, 60, false},
      {-60, nan, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SectorOnPlusSide(c.along, c.length), c.plus) << c.along << " of " << c.length;
  }
}

// Regression: a tool that forgot to divide its quota or a typed size by the scale would stand or
// size its quarter arc 50 times too large at 1:50.
TEST_F(SectorToolsTest, EveryToolDividesItsQuotaAndTypedSizesByTheScale) {
  SetQuotaSettoreCircolare(1000);
  SetQuotaSettoreCircolareFisso(1000);
  SetRaggioSettoreCircolareFisso(2000);
  SetQuotaSettoreEllisse(1000);
  SetAltezzaSettoreEllisse(3000);
  SetQuotaSettoreEllisseFissa(1000);
  SetRaggioOSettoreEllisseFissa(1500);
  SetRaggioVSettoreEllisseFissa(1000);
  const PDTPoint<double> p0(100, 200);
  const PDTPoint<double> k(kElevationV - 20, 200);
  struct ScaleCase {
    const Tool* tool;
    PDTPoint<double> p1;
    Box box;  // code 0; the two-click tools' second click forward, on the -h side
  };
  const std::vector<ScaleCase> cases = {
      {&kTool23, PDTPoint<double>(100, 260), {-120, -60, 0, 60}},
      {&kTool31, PDTPoint<double>(100, 260), {-120, -30, 0, 30}},
      {&kTool24, p0, {-40, -40, 40, 40}},
      {&kTool32, p0, {-30, -20, 30, 20}},
  };
  for (const ScaleCase& c : cases) {
    c.tool->setAnchor(0);
    const PDObject arc = commit(*c.tool, p0, c.p1, 50);
    expectBox(arc, k, c.box, "tool " + std::to_string(c.tool->number));
  }
}

struct TurnedCase {
  const char* what;
  const Tool* tool;
  int code;
  PDTPoint<double> p1;  // from p0 (100, 200)
  double start;
  PDTPoint<double> middle;  // of the rectangle after the turn, from K, as (v, h)
  double width;
  double height;
};

TEST_F(SectorToolsTest, ATurnedElevationTurnsTheBoxAboutThePivot) {
  // With the elevation base line at pi/2 the projected clicks run down it (forward) or up it
  // (backward): forward still takes the -h column, backward the +h column, as on unturned lines.
  SetProspettoBaseAngle(kPi / 2);
  SetQuotaSettoreCircolare(10);
  SetQuotaSettoreEllisseFissa(10);
  SetRaggioOSettoreEllisseFissa(30);
  SetRaggioVSettoreEllisseFissa(20);
  const PDTPoint<double> e(kElevationV, 141.73228346456693);
  const PDTPoint<double> p0(100, 200);
  // s = 200 - b.h along the turned line (downward), the height 10 to its left on screen (+h).
  const double s = 200 - 141.73228346456693;
  const PDTPoint<double> k(e.v + s, e.h + 10);
  // Each box built upright about K, then turned a quarter clockwise about K: a middle that lay
  // (dh, dv) from K now lies (-dv, dh) from it, and the unrotated size is kept.
  const std::vector<TurnedCase> cases = {
      {"23 code 0 backward: +h, middle 60 right, turned below K", &kTool23, 0,
       PDTPoint<double>(100, 140), 3 * kPi / 2, PDTPoint<double>(60, 0), 120, 120},
      {"23 code 0 forward: -h, middle 60 left, turned above K", &kTool23, 0,
       PDTPoint<double>(100, 260), 0, PDTPoint<double>(-60, 0), 120, 120},
      {"32 code 4: K at the top middle, middle 20 below, turned left of K", &kTool32, 4, p0,
       3 * kPi / 2, PDTPoint<double>(0, -20), 60, 40},
  };
  for (const TurnedCase& c : cases) {
    c.tool->setAnchor(static_cast<std::int8_t>(c.code));
    const PDObject arc = commit(*c.tool, p0, c.p1);
    EXPECT_EQ(arc.StartAngle(), c.start) << c.what;
    EXPECT_NEAR(arc.Rotation(), kPi / 2, 1e-12) << c.what;
    const PDTRect<double> r = arc.UnRtRect();
    expectNear(r.MidPt(), k + c.middle, c.what);
    EXPECT_NEAR(r.right - r.left, c.width, kTolerance) << c.what;
    EXPECT_NEAR(r.bottom - r.top, c.height, kTolerance) << c.what;
  }
}

TEST_F(SectorToolsTest, ACodeOutsideTheTableGivesAnEmptyArcAtThePivotStillCommitted) {
  const PDTPoint<double> p0(100, 200);
  const PDTPoint<double> p1(100, 140);  // backward: would take the +h side inside the table
  const PDTPoint<double> k(kElevationV, 200);
  struct OutsideCase {
    const Tool* tool;
    int code;
  };
  const std::vector<OutsideCase> cases = {{&kTool23, 4},    {&kTool23, -1}, {&kTool31, 4},
                                          {&kTool31, -128}, {&kTool24, 12}, {&kTool24, -1},
                                          {&kTool32, 12},   {&kTool32, 127}};
  for (const OutsideCase& c : cases) {
    const std::string what =
        "tool " + std::to_string(c.tool->number) + " code " + std::to_string(c.code);
    c.tool->setAnchor(static_cast<std::int8_t>(c.code));
    const PDObject arc = commit(*c.tool, p0, p1);
    expectBox(arc, k, {0, 0, 0, 0}, what);
    EXPECT_EQ(arc.StartAngle(), 0.0) << what;
    EXPECT_EQ(kit::currentCursorName(), "host:0") << what;
  }
}

}  // namespace
}  // namespace pdtest
