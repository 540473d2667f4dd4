// The half-arc tools' geometry: the box of each sizing family placed and started by the anchor
// code, the half-turn sweep, the drag factor of the typed tools (negative included), degenerate
// clicks, codes outside the table, and the turn onto a rotated elevation base line.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "brevand/settings.h"
#include "brevand/tools/arc_tools.h"
#include "host/kit/cursor.h"
#include "tests/brevand/box_shape_check.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

using ArcTool = ShapeTool;

const std::vector<ArcTool> kArcTools = {
    {20, create<ArcoCerchioXDiametroDelegate>, false, &SetAncoraggioArcoCerchioXDiametro},
    {21, create<ArcoCerchioXRaggioDelegate>, false, &SetAncoraggioArcoCerchioXRaggio},
    {22, create<ArcoCerchioFissoDelegate>, true, &SetAncoraggioArcoCerchioFisso},
    {28, create<ArcoEllisseXDiametroDelegate>, false, &SetAncoraggioArcoEllisseXDiametro},
    {29, create<ArcoEllisseXRaggioDelegate>, false, &SetAncoraggioArcoEllisseXRaggio},
    {30, create<ArcoEllisseFissaDelegate>, true, &SetAncoraggioArcoEllisseFissa},
};

const ArcTool& arcTool(int number) {
  return FindShapeTool(kArcTools, number);
}

// The start angles and the sweep as the tools pass them.
constexpr double kUpper = 4.71238898038469;
constexpr double kLower = 1.5707963267948966;
constexpr double kHalf = 3.141592653589793;

// Every tool at the height 20 (scale 1), so the pivot lies at this v on the default base lines.
constexpr double kV = kElevationV - 20;

// The clicks: P0, then P1 100 units away along the plan base line, at 60 degrees to it (W = 50,
// Lp = 100), at right angles to it, and against it.
const PDTPoint<double> kP0(100, 100);
const PDTPoint<double> kAlong(100, 200);
const PDTPoint<double> kSixty(100 + 50 * std::numbers::sqrt3, 150);
const PDTPoint<double> kAcross(150, 100);
const PDTPoint<double> kAgainst(100, 50);

class ArcToolsTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    SetQuotaArcoCerchioXDiametro(20);
    SetQuotaArcoCerchioXRaggio(20);
    SetQuotaArcoCerchioFisso(20);
    SetDiametroArcoCerchioFisso(80);
    SetQuotaArcoEllisseXDiametro(20);
    SetAltezzaArcoEllisseXDiametro(70);
    SetQuotaArcoEllisseXRaggio(20);
    SetAltezzaArcoEllisseXRaggio(70);
    SetQuotaArcoEllisseFissa(20);
    SetDiametroOArcoEllisseFissa(120);
    SetDiametroVArcoEllisseFissa(60);
  }

  // Runs tool `number` with anchor `code` from kP0 to p1 and returns its one committed arc.
  PDObject commit(int number, std::int8_t code, const PDTPoint<double>& p1, double scale = 1.0) {
    return CommitShape(arcTool(number), code, kP0, p1, scale);
  }
};

struct ArcCase {
  const char* what;
  int tool;
  int code;
  PDTPoint<double> p1;
  PDTRect<double> box;  // of the whole circle or ellipse, on the default base lines, not turned
  double start;
  const char* cursor;  // "host:0" when the code sets none
};

void expectArc(const PDObject& arc, const ArcCase& c) {
  EXPECT_EQ(arc.ObjectType(), kArcObj) << c.what;
  expectBoxNear(arc.UnRtRect(), c.box, c.what);
  EXPECT_EQ(arc.StartAngle(), c.start) << c.what;
  EXPECT_EQ(arc.ArcAngle(), kHalf) << c.what;
  EXPECT_EQ(arc.Rotation(), 0.0) << c.what;
  EXPECT_EQ(kit::currentCursorName(), c.cursor) << c.what;
}

TEST_F(ArcToolsTest, EachCodePlacesTheBoxAndPicksTheHalfOfTheTwoClickArcs) {
  const std::vector<ArcCase> cases = {
      {"20 code 0, along: W by Lp centred on the projected midpoint", 20, 0, kAlong,
       Box(kV - 50, 100, kV + 50, 200), kUpper, "ArcoUpBottomCursor"},
      {"20 code 1, at 60 degrees: the top on the pivot", 20, 1, kSixty, Box(kV, 100, kV + 100, 150),
       kUpper, "ArcoUpTopCursor"},
      {"21 code 0, along: 2W by 2Lp centred on the projected first click", 21, 0, kAlong,
       Box(kV - 100, 0, kV + 100, 200), kUpper, "ArcoUpBottomCursor"},
      {"21 code 2, at 60 degrees: the bottom on the pivot", 21, 2, kSixty,
       Box(kV - 200, 50, kV, 150), kLower, "ArcoDwTopCursor"},
      {"28 code 3, along: the typed height", 28, 3, kAlong, Box(kV - 35, 100, kV + 35, 200), kLower,
       "ArcoDwBottomCursor"},
      {"29 code 2, at 60 degrees: 2W wide, the height not doubled", 29, 2, kSixty,
       Box(kV - 70, 50, kV, 150), kLower, "ArcoDwTopCursor"},
      {"29 code 1, along", 29, 1, kAlong, Box(kV, 0, kV + 70, 200), kUpper, "ArcoUpTopCursor"},
  };
  for (const ArcCase& c : cases) {
    expectArc(commit(c.tool, static_cast<std::int8_t>(c.code), c.p1), c);
  }
}

TEST_F(ArcToolsTest, TheTypedArcsScaleTheirWidthByTheDragFactor) {
  const std::vector<ArcCase> cases = {
      {"22 code 0, empty drag: c = 1", 22, 0, kP0, Box(kV - 40, 100, kV + 40, 180), kUpper,
       "ArcoFUpBottomLeftCursor"},
      {"22 code 1, along", 22, 1, kAlong, Box(kV - 40, 60, kV + 40, 140), kUpper,
       "ArcoFUpBottomCenterCursor"},
      {"22 code 0, against: the box on the -h side", 22, 0, kAgainst,
       Box(kV - 40, 20, kV + 40, 100), kUpper, "ArcoFUpBottomLeftCursor"},
      {"22 code 2, against: the box on the +h side", 22, 2, kAgainst,
       Box(kV - 40, 100, kV + 40, 180), kUpper, "ArcoFUpBottomRightCursor"},
      {"22 code 5, across: no width", 22, 5, kAcross, Box(kV - 40, 100, kV + 40, 100), kLower,
       "ArcoFDwTopCenterCursor"},
      {"30 code 3, along", 30, 3, kAlong, Box(kV, 40, kV + 60, 160), kUpper, "ArcoFUpTopCursor"},
      {"30 code 4, against: the box on the -h side", 30, 4, kAgainst,
       Box(kV - 30, -20, kV + 30, 100), kLower, "ArcoFDwTopLeftCursor"},
      {"30 code 6, against: the box on the +h side", 30, 6, kAgainst,
       Box(kV - 30, 100, kV + 30, 220), kLower, "ArcoFDwTopRightCursor"},
      {"30 code 7, at 60 degrees: c = 0.5", 30, 7, kSixty, Box(kV - 60, 70, kV, 130), kLower,
       "ArcoFDwBottomCursor"},
  };
  for (const ArcCase& c : cases) {
    expectArc(commit(c.tool, static_cast<std::int8_t>(c.code), c.p1), c);
  }
}

TEST_F(ArcToolsTest, DegenerateSizesStillCommitAnArc) {
  const std::vector<ArcCase> cases = {
      {"20, P1 on P0: no size", 20, 0, kP0, Box(kV, 100, kV, 100), kUpper, "ArcoUpBottomCursor"},
      {"21, P1 on P0: no size", 21, 3, kP0, Box(kV, 100, kV, 100), kLower, "ArcoDwBottomCursor"},
      {"28, P1 on P0: the typed height only", 28, 0, kP0, Box(kV - 35, 100, kV + 35, 100), kUpper,
       "ArcoUpBottomCursor"},
      {"29, P1 on P0: the typed height only", 29, 2, kP0, Box(kV - 70, 100, kV, 100), kLower,
       "ArcoDwTopCursor"},
  };
  for (const ArcCase& c : cases) {
    expectArc(commit(c.tool, static_cast<std::int8_t>(c.code), c.p1), c);
  }
  SetAltezzaArcoEllisseXDiametro(0);
  expectArc(commit(28, 1, kAlong), {"28 with height 0: a flat arc", 28, 1, kAlong,
                                    Box(kV, 100, kV, 200), kUpper, "ArcoUpTopCursor"});
  SetAltezzaArcoEllisseXRaggio(0);
  expectArc(commit(29, 0, kAlong), {"29 with height 0: a flat arc", 29, 0, kAlong,
                                    Box(kV, 0, kV, 200), kUpper, "ArcoUpBottomCursor"});
}

// Regression: a tool that forgot to divide one of its lengths (the quota or a typed size) by the
// scale would stand or size its arc 50 times too large at 1:50.
TEST_F(ArcToolsTest, EveryToolDividesItsQuotaAndTypedSizesByTheScale) {
  // The settings of SetUp, fifty times over: at 1:50 each tool draws what it draws at 1:1.
  SetQuotaArcoCerchioXDiametro(1000);
  SetQuotaArcoCerchioXRaggio(1000);
  SetQuotaArcoCerchioFisso(1000);
  SetDiametroArcoCerchioFisso(4000);
  SetQuotaArcoEllisseXDiametro(1000);
  SetAltezzaArcoEllisseXDiametro(3500);
  SetQuotaArcoEllisseXRaggio(1000);
  SetAltezzaArcoEllisseXRaggio(3500);
  SetQuotaArcoEllisseFissa(1000);
  SetDiametroOArcoEllisseFissa(6000);
  SetDiametroVArcoEllisseFissa(3000);
  const std::vector<ArcCase> cases = {
      {"20 code 0, along: only the quota scales", 20, 0, kAlong, Box(kV - 50, 100, kV + 50, 200),
       kUpper, "ArcoUpBottomCursor"},
      {"21 code 0, along", 21, 0, kAlong, Box(kV - 100, 0, kV + 100, 200), kUpper,
       "ArcoUpBottomCursor"},
      {"22 code 1, empty drag: the diameter scales", 22, 1, kP0, Box(kV - 40, 60, kV + 40, 140),
       kUpper, "ArcoFUpBottomCenterCursor"},
      {"28 code 3, along: the height scales", 28, 3, kAlong, Box(kV - 35, 100, kV + 35, 200),
       kLower, "ArcoDwBottomCursor"},
      {"29 code 2, at 60 degrees", 29, 2, kSixty, Box(kV - 70, 50, kV, 150), kLower,
       "ArcoDwTopCursor"},
      {"30 code 5, empty drag: both diameters scale", 30, 5, kP0, Box(kV - 30, 40, kV + 30, 160),
       kLower, "ArcoFDwTopCenterCursor"},
  };
  for (const ArcCase& c : cases) {
    expectArc(commit(c.tool, static_cast<std::int8_t>(c.code), c.p1, 50), c);
  }
}

TEST_F(ArcToolsTest, ACodeOutsideTheTableSetsNoCursorAndCommitsAnArcOnThePivotFromTwelve) {
  const std::vector<ArcCase> cases = {
      {"20, code 4", 20, 4, kAlong, Box(kV, 150, kV, 150), 0.0, "host:0"},
      {"29, code -1", 29, -1, kSixty, Box(kV, 100, kV, 100), 0.0, "host:0"},
      {"22, code 8", 22, 8, kAlong, Box(kV, 100, kV, 100), 0.0, "host:0"},
      {"30, code -128", 30, -128, kAgainst, Box(kV, 100, kV, 100), 0.0, "host:0"},
  };
  for (const ArcCase& c : cases) {
    expectArc(commit(c.tool, static_cast<std::int8_t>(c.code), c.p1), c);
  }
}

struct TurnCase {
  int tool;
  int code;
  double fh;  // where the code puts the pivot on the box, from its left and top edges
  double fv;
};

// The arc is built upright at the pivot and turned about it: whatever the elevation base angle,
// the anchored point of its box stays on the projection.
TEST_F(ArcToolsTest, OnATurnedElevationBaseLineTheAnchoredPointStaysOnThePivot) {
  const BaseLines turned{PDTPoint<double>(50, 60), 0.0, PDTPoint<double>(500, 80),
                         std::numbers::pi / 2};
  turned.store();
  const std::vector<TurnCase> cases = {
      {20, 0, 0.5, 0.5}, {20, 1, 0.5, 0.0}, {20, 2, 0.5, 1.0}, {29, 3, 0.5, 0.5},
      {30, 0, 0.0, 0.5}, {30, 2, 1.0, 0.5}, {30, 3, 0.5, 0.0}, {22, 7, 0.5, 1.0},
  };
  for (const TurnCase& c : cases) {
    const std::string what = "tool " + std::to_string(c.tool) + " code " + std::to_string(c.code);
    const PDObject arc = commit(c.tool, static_cast<std::int8_t>(c.code), kSixty);
    const PDTPoint<double> pivot =
        turned.proj(c.tool == 20 ? PDTLine<double>(kP0, kSixty).MidPt() : kP0, 20);
    EXPECT_NEAR(arc.Rotation(), std::numbers::pi / 2, 1e-15) << what;
    EXPECT_EQ(arc.ArcAngle(), kHalf) << what;
    expectNear(PointOfTurnedBox(arc, c.fh, c.fv), pivot, what.c_str());
  }
}

}  // namespace
}  // namespace pdtest
