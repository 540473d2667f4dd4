// The point and line tools' geometry: projected ends at the typed heights, with the default base
// lines and with turned ones, and the point tool's log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "brevand/settings.h"
#include "brevand/tools/point_line_tools.h"
#include "host/kit/log.h"
#include "tests/brevand/base_lines.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

// kDefault is a reference to the shared default base lines, so the tests see the same object that
// other tests use and never a copy of it.
const BaseLines& kDefault = kDefaultBaseLines;
// Both base lines are moved and turned away from the defaults, so an expected end matches only if
// the tool goes through the same projection as BaseLines::proj. A shortcut that kept the plan
// column would fail here.
const BaseLines kTurned{PDTPoint<double>(50, 60), std::numbers::pi / 3, PDTPoint<double>(500, 80),
                        -std::numbers::pi / 6};

class PointLineToolsTest : public ToolTest {
 protected:
  // Runs the tool over p0 and p1 and returns its one committed object.
  PDObject commit(std::unique_ptr<CPDDrawingToolDelegate> delegate, const PDTPoint<double>& p0,
                  const PDTPoint<double>& p1, bool oneClick, double scale = 1.0) {
    // ToolRun receives the drawing scale, and the tools divide a typed height by it. At 1:50,
    // kOneMetre lands kOneMetre / 50 above the elevation base line.
    ToolRun run(std::move(delegate), scale);
    if (oneClick) {
      run.drag(p0, p1);
    } else {
      run.twoClicks(p0, p1);
    }
    // This uses EXPECT rather than ASSERT, so a wrong count is reported and the run goes on. An
    // empty committed list yields a default PDObject instead of indexing past the end.
    EXPECT_EQ(run.driver().committed().size(), 1u);
    return run.driver().committed().empty() ? PDObject() : run.driver().committed()[0];
  }
};

// Each case carries its own settings and delegate factory. The Set* calls store values that
// persist between runs, so a case must apply its settings again before every run.
struct LineCase {
  const char* what;
  std::function<void()> settings;
  std::function<std::unique_ptr<CPDDrawingToolDelegate>()> delegate;
  bool oneClick;
  double scale;
  // The expected ends from the base lines and the two plan points.
  std::function<PDTLine<double>(const BaseLines&, PDTPoint<double>, PDTPoint<double>)> ends;
};

TEST_F(PointLineToolsTest, LinesJoinTheProjectionsAtTheirHeightsOnAnyBaseLines) {
  // alpha is captured both by the settings lambda and by the ends lambda, so the angle the tool
  // reads and the angle used for the expected rise cannot drift apart.
  const double alpha = 0.4;
  const std::vector<LineCase> cases = {
      {"horizontal at 1 m, 1:50", [] { SetQuotaLineaOrizzontale(kOneMetre); },
       [] { return std::make_unique<LineaOrizzontaleDelegate>(); }, false, 50,
       [](const BaseLines& b, auto p0, auto p1) {
         return PDTLine<double>(b.proj(p0, kOneMetre / 50), b.proj(p1, kOneMetre / 50));
       }},
      {"vertical 1 m long from 0.5 m, 1:100",
       [] {
         SetQuotaLineaVerticale(kOneMetre / 2);
         SetLunghezzaLineaVerticale(kOneMetre);
       },
       [] { return std::make_unique<LineaVerticaleDelegate>(); }, true, 100,
       [](const BaseLines& b, auto p0, auto) {
         // Both ends come from p0, so the drag end is ignored. The line starts at 0.5 m / 100 =
         // kOneMetre / 200 and is 1 m long, so it ends at 1.5 m / 100 = 3 * kOneMetre / 200.
         return PDTLine<double>(b.proj(p0, kOneMetre / 200), b.proj(p0, 3 * kOneMetre / 200));
       }},
      {"inclined from 0 to 1 m, 1:50",
       [] {
         SetQuota1LineaInclinata(0);
         SetQuota2LineaInclinata(kOneMetre);
       },
       [] { return std::make_unique<LineaInclinataDelegate>(); }, false, 50,
       [](const BaseLines& b, auto p0, auto p1) {
         return PDTLine<double>(b.proj(p0, 0), b.proj(p1, kOneMetre / 50));
       }},
      {"sloped, rise at the second click",
       [alpha] {
         SetQuotaLineaInclinataAngolo(kOneMetre);
         SetAngoloLineaInclinataAngolo(alpha);
       },
       [] { return std::make_unique<LineaInclinataAngoloDelegate>(); }, false, 10,
       [alpha](const BaseLines& b, auto p0, auto p1) {
         // The rise is the plan distance times tan(alpha), in drawing units, and it is not divided
         // by the scale. Only the typed start height is scaled, to kOneMetre / 10.
         const double rise = p0.Distance(p1) * std::tan(alpha);
         return PDTLine<double>(b.proj(p0, kOneMetre / 10), b.proj(p1, kOneMetre / 10 + rise));
       }},
  };
  const PDTPoint<double> p0(180, 120);
  const PDTPoint<double> p1(230, 310);
  // store() writes the base lines into the settings before the inner loop runs, so every case
  // projects through the base lines under test.
  for (const BaseLines& bases : {kDefault, kTurned}) {
    bases.store();
    for (const LineCase& c : cases) {
      c.settings();
      const PDObject line = commit(c.delegate(), p0, p1, c.oneClick, c.scale);
      EXPECT_EQ(line.ObjectType(), kLineObj) << c.what;
      const PDTLine<double> expected = c.ends(bases, p0, p1);
      expectNear(line.Line().first, expected.first, c.what);
      expectNear(line.Line().second, expected.second, c.what);
    }
  }
}

TEST_F(PointLineToolsTest, ThePointSitsAtItsHeightInTheColumnOfThePress) {
  const PDTPoint<double> p0(180, 120);
  for (const BaseLines& bases : {kDefault, kTurned}) {
    bases.store();
    // With heights 0 and 200 at 1:2, the point is expected at 0 and 100 above the base line. The
    // release point (300, 300) plays no part; only the press counts.
    for (double height : {0.0, 200.0}) {
      SetQuotaPunto(height);
      const PDObject point =
          commit(std::make_unique<PuntoDelegate>(), p0, PDTPoint<double>(300, 300), true, 2);
      EXPECT_EQ(point.ObjectType(), kPointObj);
      expectNear(point.DataPoint(), bases.proj(p0, height / 2), "point");
    }
  }
  // The defaults are restored at scale 1 with height 0. The point must then sit exactly on the
  // elevation base line in p0's column, compared with no tolerance.
  kDefault.store();
  SetQuotaPunto(0);
  const PDObject onBase = commit(std::make_unique<PuntoDelegate>(), p0, p0, true);
  EXPECT_EQ(onBase.DataPoint(), PDTPoint<double>(kElevationV, p0.h));
}

TEST_F(PointLineToolsTest, AHorizontalLineAcrossThePlanBaseLineHasNoLength) {
  // Both clicks have h = 200. The default plan base line keeps h when it finds a foot, so both
  // clicks share one foot and the line collapses to a single point.
  const PDObject line = commit(std::make_unique<LineaOrizzontaleDelegate>(),
                               PDTPoint<double>(50, 200), PDTPoint<double>(400, 200), false);
  EXPECT_EQ(line.Line().Length(), 0.0);
  EXPECT_EQ(line.Line().first, PDTPoint<double>(kElevationV, 200));
}

TEST_F(PointLineToolsTest, TheVerticalLineIgnoresTheDrag) {
  SetQuotaLineaVerticale(0);
  const PDTPoint<double> p0(180, 120);
  // The drag goes far from the press, yet both ends keep h = 120. The length, which this test does
  // not set, gives a rise of 28.346456692913385 drawing units at 1:100.
  const PDObject line =
      commit(std::make_unique<LineaVerticaleDelegate>(), p0, PDTPoint<double>(20, 700), true, 100);
  EXPECT_EQ(line.Line().first, PDTPoint<double>(kElevationV, 120));
  EXPECT_NEAR(line.Line().second.v, kElevationV - 28.346456692913385, 1e-12);
  EXPECT_EQ(line.Line().second.h, 120);
}

struct SlopeCase {
  const char* what;
  PDTPoint<double> p1;  // from p0 (100, 100), 100 units away
  bool option;
  PDTLine<double> ends;
};

TEST_F(PointLineToolsTest, TheSlopeLineRisesOverThePlanDistanceAtEitherEnd) {
  SetQuotaLineaInclinataAngolo(0);
  SetAngoloLineaInclinataAngolo(std::numbers::pi / 4);
  // tan(pi/4) is 1, so the rise is 100 drawing units, to rounding, for a plan distance of 100.
  const double rise = 100 * std::tan(std::numbers::pi / 4);
  const PDTPoint<double> p0(100, 100);
  // From (100, 100) this point is 86.6 across and 50 along, so the plan distance is still
  // sqrt(7500 + 2500) = 100. The end lands at h = 150 but still rises the full 100.
  const PDTPoint<double> sixty(100 + 100 * std::sin(std::numbers::pi / 3), 150);
  const std::vector<SlopeCase> cases = {
      {"along the base line",
       PDTPoint<double>(100, 200),
       false,
       {PDTPoint<double>(kElevationV, 100), PDTPoint<double>(kElevationV - rise, 200)}},
      {"along the base line, Option",
       PDTPoint<double>(100, 200),
       true,
       {PDTPoint<double>(kElevationV - rise, 100), PDTPoint<double>(kElevationV, 200)}},
      {"at 60 degrees",
       sixty,
       false,
       {PDTPoint<double>(kElevationV, 100), PDTPoint<double>(kElevationV - rise, 150)}},
  };
  for (const SlopeCase& c : cases) {
    // Holding Option moves the rise from the second end to the first.
    kit::setModifierFlags(c.option ? kit::kOptionKeyMask : 0);
    const PDObject line = commit(std::make_unique<LineaInclinataAngoloDelegate>(), p0, c.p1, false);
    expectNear(line.Line().first, c.ends.first, c.what);
    expectNear(line.Line().second, c.ends.second, c.what);
  }
}

TEST_F(PointLineToolsTest, OptionPressedDuringTheRunMovesTheRiseAtTheNextMove) {
  SetAngoloLineaInclinataAngolo(std::numbers::pi / 4);
  ToolRun run(std::make_unique<LineaInclinataAngoloDelegate>());
  run.driver().click(PDTPoint<double>(100, 100));
  run.driver().move(PDTPoint<double>(100, 200));
  // Before Option is pressed, the third preview object carries the rise at its second end.
  EXPECT_NEAR(run.driver().lastPreview()[2].Line().second.v, kElevationV - 100, 1e-9);
  run.driver().flagsChanged(kit::kOptionKeyMask);
  // The moves go through a new position, 200.5, and end back at (100, 200), so the plan distance
  // is 100 again when the rise is checked at the first end.
  run.driver().move(PDTPoint<double>(100, 200.0));
  run.driver().move(PDTPoint<double>(100, 200.5));
  run.driver().move(PDTPoint<double>(100, 200));
  EXPECT_NEAR(run.driver().lastPreview()[2].Line().first.v, kElevationV - 100, 1e-9);
}

TEST_F(PointLineToolsTest, ThePointToolLogsEveryCallAndItsInsertionAtTheEnd) {
  kit::LogCapture log;
  {
    // The block ends the run, so the delegate's destructor logs its line before log.lines() is
    // read.
    ToolRun run(std::make_unique<PuntoDelegate>());
    run.drag(PDTPoint<double>(100, 100), PDTPoint<double>(120, 130));
  }
  // The lines are pinned verbatim. Every phase before the last logs the refusal, and only phase 2
  // logs kPuntoInseritoLog.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "PuntoDelegate::PuntoDelegate()",
                             "pahse = 0",
                             "Punto NON Inserito",
                             "pahse = 1",
                             "Punto NON Inserito",
                             "pahse = 1",
                             "Punto NON Inserito",
                             "pahse = 2",
                             kPuntoInseritoLog,
                             "PuntoDelegate::~PuntoDelegate()",
                         }));
}

// Pins: a point refused for a coordinate that is not finite was still logged as inserted. A
// height near the largest number, at 1:0.5, puts the point past the numbers.
TEST_F(PointLineToolsTest, APointThatIsNotInsertedIsNotLoggedAsInserted) {
  // At 1:0.5 the height is doubled: 1.7e308 * 2 = 3.4e308 exceeds the largest double and becomes
  // infinite, so the point cannot be placed.
  SetQuotaPunto(1.7e308);
  kit::LogCapture log;
  ToolRun run(std::make_unique<PuntoDelegate>(), 0.5);
  run.drag(PDTPoint<double>(100, 100), PDTPoint<double>(120, 130));
  EXPECT_TRUE(run.driver().committed().empty());
  const std::vector<std::string> lines = log.lines();
  // ASSERT guards the two reads from the end of the log that follow.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "pahse = 2");
  EXPECT_EQ(lines.back(), "Punto NON Inserito");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(kPuntoInseritoLog)), 0);
}

}  // namespace
}  // namespace pdtest
