// The circle and ellipse tools' geometry: the box of each sizing family placed by the anchor
// code, the drag factor of the typed tools, degenerate clicks, codes outside the table, and the
// turn onto a rotated elevation base line.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "brevand/settings.h"
#include "brevand/tools/oval_tools.h"
#include "host/kit/cursor.h"
#include "tests/brevand/box_shape_check.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

using OvalTool = ShapeTool;

const std::vector<OvalTool> kOvalTools = {
    {17, create<CerchioXDiametroDelegate>, false, &SetAncoraggioCerchioXDiametro},
    {18, create<CerchioXRaggioDelegate>, false, &SetAncoraggioCerchioXRaggio},
    {19, create<CerchioFissoDelegate>, true, &SetAncoraggioCerchioFisso},
    {25, create<EllisseXDiametroDelegate>, false, &SetAncoraggioEllisseXDiametro},
    {26, create<EllisseXRaggioDelegate>, false, &SetAncoraggioEllisseXRaggio},
    {27, create<EllisseFissaDelegate>, true, &SetAncoraggioEllisseFissa},
};

const OvalTool& ovalTool(int number) {
  return FindShapeTool(kOvalTools, number);
}

// Every tool at the height 20 (scale 1), so the pivot lies at this v on the default base lines.
constexpr double kV = kElevationV - 20;

// The clicks: P0, then P1 100 units away along the plan base line, at 60 degrees to it (W = 50,
// Lp = 100), at right angles to it, and against it.
const PDTPoint<double> kP0(100, 100);
const PDTPoint<double> kAlong(100, 200);
const PDTPoint<double> kSixty(100 + 50 * std::numbers::sqrt3, 150);
const PDTPoint<double> kAcross(150, 100);
const PDTPoint<double> kAgainst(100, 50);

class OvalToolsTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    SetQuotaCerchioXDiametro(20);
    SetQuotaCerchioXRaggio(20);
    SetQuotaCerchioFisso(20);
    SetDiametroCerchioFisso(80);
    SetQuotaEllisseXDiametro(20);
    SetAltezzaEllisseXDiametro(70);
    SetQuotaEllisseXRaggio(20);
    SetAltezzaEllisseXRaggio(70);
    SetQuotaEllisseFissa(20);
    SetDiametroOEllisseFissa(120);
    SetDiametroVEllisseFissa(60);
  }

  // Runs tool `number` with anchor `code` from kP0 to p1 and returns its one committed oval.
  PDObject commit(int number, std::int8_t code, const PDTPoint<double>& p1, double scale = 1.0) {
    return CommitShape(ovalTool(number), code, kP0, p1, scale);
  }
};

struct OvalCase {
  const char* what;
  int tool;
  int code;
  PDTPoint<double> p1;
  PDTRect<double> box;  // on the default base lines, not turned
  const char* cursor;   // "host:0" when the code sets none
};

TEST_F(OvalToolsTest, EachCodePutsTheAnchoredPointOfTheSizedBoxOnThePivot) {
  const std::vector<OvalCase> cases = {
      {"17 centre, along: a circle of diameter 100 on the projected midpoint", 17, 1, kAlong,
       Box(kV - 50, 100, kV + 50, 200), "CerchioCenterCursor"},
      {"17 bottom, at 60 degrees: 50 wide, 100 high, standing on the midpoint", 17, 0, kSixty,
       Box(kV - 100, 100, kV, 150), "CerchioBottomCursor"},
      {"17 top, along", 17, 2, kAlong, Box(kV, 100, kV + 100, 200), "CerchioTopCursor"},
      {"18 centre, along: P0 the centre, |P0 P1| the radius", 18, 1, kAlong,
       Box(kV - 100, 0, kV + 100, 200), "CerchioCenterCursor"},
      {"18 bottom, at 60 degrees: 2W by 2Lp", 18, 0, kSixty, Box(kV - 200, 50, kV, 150),
       "CerchioBottomCursor"},
      {"25 top, along: the typed height for Lp", 25, 2, kAlong, Box(kV, 100, kV + 70, 200),
       "CerchioTopCursor"},
      {"26 bottom, at 60 degrees: 2W wide, the height not doubled", 26, 0, kSixty,
       Box(kV - 70, 50, kV, 150), "CerchioBottomCursor"},
      {"26 centre, along", 26, 1, kAlong, Box(kV - 35, 0, kV + 35, 200), "CerchioCenterCursor"},
      {"19 left end, empty drag: c = 1", 19, 3, kP0, Box(kV - 40, 100, kV + 40, 180),
       "CerchioLeftCursor"},
      {"19 bottom, at 60 degrees: c = 0.5", 19, 0, kSixty, Box(kV - 80, 80, kV, 120),
       "CerchioBottomCursor"},
      {"19 right end, along", 19, 4, kAlong, Box(kV - 40, 20, kV + 40, 100), "CerchioRightCursor"},
      {"19 left end, across: no width", 19, 3, kAcross, Box(kV - 40, 100, kV + 40, 100),
       "CerchioLeftCursor"},
      {"27 right end, at 60 degrees: half the typed width", 27, 4, kSixty,
       Box(kV - 30, 40, kV + 30, 100), "CerchioRightCursor"},
      {"27 right end, against: c = -1 puts the box on the other side", 27, 4, kAgainst,
       Box(kV - 30, 100, kV + 30, 220), "CerchioRightCursor"},
      {"27 left end, against", 27, 3, kAgainst, Box(kV - 30, -20, kV + 30, 100),
       "CerchioLeftCursor"},
      {"27 top, empty drag", 27, 2, kP0, Box(kV, 40, kV + 60, 160), "CerchioTopCursor"},
      {"27 centre, across: no width", 27, 1, kAcross, Box(kV - 30, 100, kV + 30, 100),
       "CerchioCenterCursor"},
  };
  for (const OvalCase& c : cases) {
    const PDObject oval = commit(c.tool, static_cast<std::int8_t>(c.code), c.p1);
    EXPECT_EQ(oval.ObjectType(), kOvalObj) << c.what;
    expectBoxNear(oval.DataRect(), c.box, c.what);
    EXPECT_EQ(oval.Rotation(), 0.0) << c.what;
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << c.what;
  }
}

TEST_F(OvalToolsTest, TheTypedSizesAreRealLengthsDividedByTheScale) {
  SetQuotaEllisseFissa(1000);
  SetDiametroOEllisseFissa(5000);
  SetDiametroVEllisseFissa(2500);
  const PDObject oval = commit(27, 1, kP0, 50);
  const double v = kElevationV - 20;
  expectBoxNear(oval.DataRect(), Box(v - 25, 50, v + 25, 150), "27 at 1:50");
}

// Regression: a tool that forgot to divide one of its lengths (the quota or a typed size) by the
// scale would stand or size its oval 50 times too large at 1:50.
TEST_F(OvalToolsTest, EveryToolDividesItsQuotaAndTypedSizesByTheScale) {
  // The settings of SetUp, fifty times over: at 1:50 each tool draws what it draws at 1:1.
  SetQuotaCerchioXDiametro(1000);
  SetQuotaCerchioXRaggio(1000);
  SetQuotaCerchioFisso(1000);
  SetDiametroCerchioFisso(4000);
  SetQuotaEllisseXDiametro(1000);
  SetAltezzaEllisseXDiametro(3500);
  SetQuotaEllisseXRaggio(1000);
  SetAltezzaEllisseXRaggio(3500);
  SetQuotaEllisseFissa(1000);
  SetDiametroOEllisseFissa(6000);
  SetDiametroVEllisseFissa(3000);
  const std::vector<OvalCase> cases = {
      {"17 centre, along: only the quota scales", 17, 1, kAlong, Box(kV - 50, 100, kV + 50, 200),
       "CerchioCenterCursor"},
      {"18 centre, along", 18, 1, kAlong, Box(kV - 100, 0, kV + 100, 200), "CerchioCenterCursor"},
      {"19 centre, empty drag: the diameter scales", 19, 1, kP0, Box(kV - 40, 60, kV + 40, 140),
       "CerchioCenterCursor"},
      {"25 centre, along: the height scales", 25, 1, kAlong, Box(kV - 35, 100, kV + 35, 200),
       "CerchioCenterCursor"},
      {"26 bottom, at 60 degrees", 26, 0, kSixty, Box(kV - 70, 50, kV, 150), "CerchioBottomCursor"},
      {"27 centre, empty drag: both diameters scale", 27, 1, kP0, Box(kV - 30, 40, kV + 30, 160),
       "CerchioCenterCursor"},
  };
  for (const OvalCase& c : cases) {
    const PDObject oval = commit(c.tool, static_cast<std::int8_t>(c.code), c.p1, 50);
    expectBoxNear(oval.DataRect(), c.box, c.what);
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << c.what;
  }
}

TEST_F(OvalToolsTest, ClicksOnOnePointStillCommitAnOvalOfNoWidth) {
  const std::vector<OvalCase> cases = {
      {"17: no size at all", 17, 1, kP0, Box(kV, 100, kV, 100), "CerchioCenterCursor"},
      {"18: no size at all", 18, 0, kP0, Box(kV, 100, kV, 100), "CerchioBottomCursor"},
      {"25: the typed height only", 25, 0, kP0, Box(kV - 70, 100, kV, 100), "CerchioBottomCursor"},
      {"26: the typed height only", 26, 1, kP0, Box(kV - 35, 100, kV + 35, 100),
       "CerchioCenterCursor"},
  };
  for (const OvalCase& c : cases) {
    const PDObject oval = commit(c.tool, static_cast<std::int8_t>(c.code), c.p1);
    expectBoxNear(oval.DataRect(), c.box, c.what);
  }
}

TEST_F(OvalToolsTest, ACodeOutsideTheTableSetsNoCursorAndCommitsTheOvalOnThePivot) {
  const std::vector<OvalCase> cases = {
      {"17, code 3", 17, 3, kAlong, Box(kV, 150, kV, 150), "host:0"},
      {"18, code -1", 18, -1, kAlong, Box(kV, 100, kV, 100), "host:0"},
      {"25, code 3", 25, 3, kSixty, Box(kV, 125, kV, 125), "host:0"},
      {"19, code 5", 19, 5, kAlong, Box(kV, 100, kV, 100), "host:0"},
      {"27, code -128", 27, -128, kSixty, Box(kV, 100, kV, 100), "host:0"},
  };
  for (const OvalCase& c : cases) {
    const PDObject oval = commit(c.tool, static_cast<std::int8_t>(c.code), c.p1);
    expectBoxNear(oval.DataRect(), c.box, c.what);
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << c.what;
  }
}

struct TurnCase {
  int tool;
  int code;
  BoxAnchor at;  // where the code puts the pivot on the box
  double width;
  double height;
};

// The oval is built upright at the pivot and turned about it: whatever the elevation base
// angle, the anchored point stays on the projection and the sizes are those of the upright box.
TEST_F(OvalToolsTest, OnATurnedElevationBaseLineTheAnchoredPointStaysOnThePivot) {
  const BaseLines turned{PDTPoint<double>(50, 60), 0.0, PDTPoint<double>(500, 80),
                         std::numbers::pi / 2};
  turned.store();
  const std::vector<TurnCase> cases = {
      {17, 0, kOvalBottom, 50, 100}, {17, 1, kOvalCentre, 50, 100}, {17, 2, kOvalTop, 50, 100},
      {26, 0, kOvalBottom, 100, 70}, {27, 3, kOvalLeftEnd, 60, 60}, {27, 4, kOvalRightEnd, 60, 60},
      {19, 2, kOvalTop, 40, 80},
  };
  for (const TurnCase& c : cases) {
    const std::string what = "tool " + std::to_string(c.tool) + " code " + std::to_string(c.code);
    const PDObject oval = commit(c.tool, static_cast<std::int8_t>(c.code), kSixty);
    const bool byDiameter = c.tool == 17;
    const PDTPoint<double> pivot =
        turned.proj(byDiameter ? PDTLine<double>(kP0, kSixty).MidPt() : kP0, 20);
    EXPECT_NEAR(oval.Rotation(), std::numbers::pi / 2, 1e-15) << what;
    EXPECT_NEAR(oval.DataRect().Width(), c.width, kTolerance) << what;
    EXPECT_NEAR(oval.DataRect().Height(), c.height, kTolerance) << what;
    expectNear(PointOfTurnedBox(oval, c.at.h, c.at.v), pivot, what.c_str());
  }
}

}  // namespace
}  // namespace pdtest
