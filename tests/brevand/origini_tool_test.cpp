// The origins tool: the plan/elevation alternation of its commits, Shift taps timed by processor
// time, Shift held against the host's constraint, and the Option drop of the stored markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "brevand/settings.h"
#include "brevand/tools/origini_delegate.h"
#include "host/kit/clock.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"
#include "host/sdk/object_finite.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

class OriginiToolTest : public ToolTest {
 protected:
  OriginiToolTest() : run_(std::make_unique<OriginiDelegate>()) { kit::setProcessorClock(&clock_); }

  // Which base line the next drag sets, as the tool's cursor shows it.
  bool nextSetsPlan() {
    run_.delegate().cursorUpdate();
    return kit::currentCursorName() == "PiantaCursor";
  }
  // The plan, for a test that needs to know where it starts: the target stays from one run of
  // the tool to the next within the process.
  void startWithPlan() {
    if (!nextSetsPlan()) {
      tap();
      run_.driver().press(PDTPoint<double>(0, 0));
      run_.driver().escape();
    }
    ASSERT_TRUE(nextSetsPlan());
  }
  void tap() {
    run_.driver().flagsChanged(kit::kShiftKeyMask);
    clock_.advance(100);
    run_.driver().flagsChanged(0);
  }
  void commit(const PDTPoint<double>& p0, const PDTPoint<double>& p1) { run_.twoClicks(p0, p1); }

  kit::ManualProcessorClock clock_{1000};
  ToolRun run_;
};

TEST_F(OriginiToolTest, CommitsAlternatePlanElevationPlanAndAddNothing) {
  startWithPlan();
  commit(PDTPoint<double>(100, 50), PDTPoint<double>(100, 150));
  EXPECT_EQ(GetPiantaBasePt(), PDTPoint<double>(100, 50));
  EXPECT_EQ(GetPiantaBaseAngle(), 0.0);
  EXPECT_EQ(kit::currentCursorName(), "ProspettoCursor");

  commit(PDTPoint<double>(400, 60), PDTPoint<double>(300, 60));
  EXPECT_EQ(GetProspettoBasePt(), PDTPoint<double>(400, 60));
  EXPECT_DOUBLE_EQ(GetProspettoBaseAngle(), -std::numbers::pi / 2);
  EXPECT_EQ(GetPiantaBasePt(), PDTPoint<double>(100, 50));
  EXPECT_EQ(kit::currentCursorName(), "PiantaCursor");

  commit(PDTPoint<double>(10, 20), PDTPoint<double>(10, 0));
  EXPECT_EQ(GetPiantaBasePt(), PDTPoint<double>(10, 20));
  EXPECT_DOUBLE_EQ(GetPiantaBaseAngle(), std::numbers::pi);
  EXPECT_EQ(GetProspettoBasePt(), PDTPoint<double>(400, 60));
  EXPECT_TRUE(run_.driver().committed().empty());
}

TEST_F(OriginiToolTest, TheTrackingPreviewIsTheMarkerOfTheLineBeingSet) {
  startWithPlan();
  run_.driver().click(PDTPoint<double>(100, 50));
  EXPECT_EQ(run_.driver().lastPreview().size(), 1u);
  run_.driver().move(PDTPoint<double>(100, 150));
  const PDObjectList preview = run_.driver().lastPreview();
  ASSERT_EQ(preview.size(), 1u);
  // The plan marker's diamond starts at its base point moved along the line.
  const PDTPoint<double> corner = (*preview[0].GroupList())[0].PolygonRef().GetPoint(0);
  expectNear(corner, PDTPoint<double>(100, 50 + 6.013191525050955), "diamond");
}

TEST_F(OriginiToolTest, AShiftTapBeforeAPressSwitchesTheTargetAndPlaysTheSwitchSoundOnce) {
  const bool plan = nextSetsPlan();
  tap();
  EXPECT_EQ(nextSetsPlan(), plan);  // nothing changes until the press
  kit::AudioCapture audio;
  run_.driver().press(PDTPoint<double>(100, 50));
  EXPECT_EQ(audio.names(), std::vector<std::string>{"Switch Sound"});
  EXPECT_EQ(kit::currentCursorName(), plan ? "ProspettoCursor" : "PiantaCursor");
  run_.driver().move(PDTPoint<double>(100, 80));
  run_.driver().click(PDTPoint<double>(100, 80));
  EXPECT_EQ(audio.names(), std::vector<std::string>{"Switch Sound"});
  EXPECT_EQ(plan ? GetProspettoBasePt() : GetPiantaBasePt(), PDTPoint<double>(100, 50));
}

TEST_F(OriginiToolTest, ATapDuringADragIsDropped) {
  const bool plan = nextSetsPlan();
  kit::AudioCapture audio;
  run_.driver().click(PDTPoint<double>(100, 50));
  tap();
  run_.driver().move(PDTPoint<double>(100, 90));
  run_.driver().click(PDTPoint<double>(100, 90));
  EXPECT_TRUE(audio.names().empty());
  EXPECT_EQ(plan ? GetPiantaBasePt() : GetProspettoBasePt(), PDTPoint<double>(100, 50));
  // Consumed, not kept for the next press.
  EXPECT_EQ(nextSetsPlan(), !plan);
  run_.driver().press(PDTPoint<double>(0, 0));
  EXPECT_EQ(nextSetsPlan(), !plan);
  EXPECT_TRUE(audio.names().empty());
}

struct TapCase {
  std::clock_t held;
  bool isTap;
};

TEST_F(OriginiToolTest, OnlyAShiftPressOfAtMost9999TicksIsATap) {
  for (const TapCase& c :
       {TapCase{0, true}, TapCase{9999, true}, TapCase{10000, false}, TapCase{1000000, false}}) {
    const bool plan = nextSetsPlan();
    run_.driver().flagsChanged(kit::kShiftKeyMask);
    clock_.advance(c.held);
    run_.driver().flagsChanged(0);
    run_.driver().press(PDTPoint<double>(0, 0));
    EXPECT_EQ(nextSetsPlan() != plan, c.isTap) << c.held;
    run_.driver().escape();
  }
}

// A processor clock that reads less than at the press (a reset seam, a wrapped counter) reads as
// a long press, not as a tap: the difference is taken as an unsigned number.
TEST_F(OriginiToolTest, AClockThatWentBackwardsIsNoTap) {
  const bool plan = nextSetsPlan();
  run_.driver().flagsChanged(kit::kShiftKeyMask);
  clock_.set(10);
  run_.driver().flagsChanged(0);
  run_.driver().press(PDTPoint<double>(0, 0));
  EXPECT_EQ(nextSetsPlan(), plan);
}

TEST_F(OriginiToolTest, ShiftHeldDragsWithoutTheHostsConstraint) {
  const PDTPoint<double> p0(100, 100);
  const PDTPoint<double> p1(110, 200);  // about 5.7 degrees: the constraint makes it 0
  const double free = PDTLine<double>(p0, p1).Angle();
  for (bool shift : {false, true}) {
    const bool plan = nextSetsPlan();
    run_.driver().flagsChanged(shift ? kit::kShiftKeyMask : 0);
    commit(p0, p1);
    EXPECT_DOUBLE_EQ(plan ? GetPiantaBaseAngle() : GetProspettoBaseAngle(), shift ? free : 0.0)
        << "shift " << shift;
  }
}

TEST_F(OriginiToolTest, OptionDropsTheTwoStoredMarkersInRealFormAndStoresNothing) {
  SetPiantaBasePt(PDTPoint<double>(40, 30));
  SetPiantaBaseAngle(0.25);
  SetProspettoBasePt(PDTPoint<double>(400, 30));
  const bool plan = nextSetsPlan();
  run_.driver().flagsChanged(kit::kOptionKeyMask);
  EXPECT_EQ(kit::currentCursorName(), "DumpCursor");
  kit::AudioCapture audio;
  run_.driver().press(PDTPoint<double>(200, 200));
  run_.driver().move(PDTPoint<double>(260, 230));
  EXPECT_TRUE(run_.driver().running());
  run_.driver().release(PDTPoint<double>(260, 230));
  EXPECT_FALSE(run_.driver().running());
  const std::vector<PDObject>& added = run_.driver().committed();
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].ObjectType(), kGroupObj);
  EXPECT_EQ(added[1].ObjectType(), kGroupObj);
  // Plan then elevation: the diamond's first point lies beside the plan base point, the
  // square's at a corner of the elevation base point; both solidly filled.
  const PDObject& diamond = (*added[0].GroupList())[0];
  const PDObject& square = (*added[1].GroupList())[0];
  EXPECT_NEAR(diamond.PolygonRef().GetPoint(0).Distance(PDTPoint<double>(40, 30)),
              6.013191525050955, 1e-9);
  expectNear(square.PolygonRef().GetPoint(0),
             PDTPoint<double>(400 - 4.251968503937007, 30 - 4.251968503937007), "square");
  EXPECT_NE(diamond.Attributes().fillPattern, kNonePat());
  EXPECT_EQ(audio.names(), std::vector<std::string>{"Drop Sound"});
  EXPECT_EQ(GetPiantaBasePt(), PDTPoint<double>(40, 30));
  EXPECT_EQ(GetPiantaBaseAngle(), 0.25);
  EXPECT_EQ(GetProspettoBasePt(), PDTPoint<double>(400, 30));
  EXPECT_EQ(GetProspettoBaseAngle(), 0.0);
  run_.driver().flagsChanged(0);
  EXPECT_EQ(nextSetsPlan(), plan);
}

// Pins: a damaged stored base line reached the drawing's add as a marker with coordinates that
// are not finite. A stored angle that is not a number or infinite now reads as its default, so
// the drop holds both markers, finite, and the log names each damaged setting.
TEST_F(OriginiToolTest, TheDropTakesADamagedStoredAngleAsItsDefault) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    std::function<void()> damage;
    long damaged;
  } cases[] = {
      {"plan angle NaN", [&] { SetPiantaBaseAngle(kNaN); }, 1},
      {"elevation angle infinite", [&] { SetProspettoBaseAngle(kInf); }, 1},
      {"both",
       [&] {
         SetPiantaBaseAngle(kNaN);
         SetProspettoBaseAngle(-kInf);
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DefaultsHome freshSettings;
    SetProspettoBasePt(PDTPoint<double>(400, 30));
    c.damage();
    run_.driver().flagsChanged(kit::kOptionKeyMask);
    kit::LogCapture log;
    kit::AudioCapture audio;
    const auto before = static_cast<std::ptrdiff_t>(run_.driver().committed().size());
    run_.driver().press(PDTPoint<double>(200, 200));
    run_.driver().release(PDTPoint<double>(200, 200));
    run_.driver().flagsChanged(0);
    const std::vector<PDObject> added(run_.driver().committed().begin() + before,
                                      run_.driver().committed().end());
    ASSERT_EQ(added.size(), 2u);
    for (const PDObject& marker : added) {
      EXPECT_TRUE(PDObjectIsFinite(marker));
    }
    EXPECT_EQ(GetPiantaBaseAngle(), 0.0);
    EXPECT_EQ(GetProspettoBaseAngle(), 0.0);
    const std::vector<std::string> lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                              return line.find("not a finite number") != std::string::npos;
                            }),
              c.damaged);
    EXPECT_EQ(audio.names(), std::vector<std::string>{"Drop Sound"});
  }
}

}  // namespace
}  // namespace pdtest
