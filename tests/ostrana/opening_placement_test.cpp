// Placing an opening's jambs: grid rounding, Command, typed and locked distances, the minimum
// wall distance, the reference end, fixed widths, the second jamb, grid snap, and walls whose
// lines do not face each other.
#include "ostrana/opening_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "ostrana/ruler.h"
#include "tests/ostrana/placement_fixture.h"
#include "tests/support/geometry_expect.h"

namespace pdtest {
namespace {

constexpr double kTolerance = 1e-9;

using InterattivaTest = PlacementTest;

TEST_F(InterattivaTest, RoundsTheDistanceToTheGridAndStoresIt) {
  ASSERT_TRUE(interattiva(Pt(-5, 123)));
  ExpectNear(p1_, Pt(0, 120));
  ExpectNear(p3_, Pt(30, 120));
  EXPECT_NEAR(distanzaDaMuro, 120, kTolerance);
  // The jamb's guide across the wall, then the ruler from W1 to p1 and its tip.
  ASSERT_FALSE(guides().empty());
  EXPECT_EQ(guides()[0].Line(), Line(p1_, p3_));
  EXPECT_EQ(guides().size(), 1 + RulerTicks(120, 10, 10).size());
  EXPECT_EQ(preview_.size(), 2u);
}

TEST_F(InterattivaTest, CommandPlacesAtTheMouseAndStoresThatDistance) {
  holdCommand(true);
  ASSERT_TRUE(interattiva(Pt(-5, 123)));
  ExpectNear(p1_, Pt(0, 123));
  EXPECT_NEAR(distanzaDaMuro, 123, kTolerance);
}

TEST_F(InterattivaTest, ATypedAndLockedDistanceWinsWithOrWithoutCommandAndDrawsNoRuler) {
  distanzaDaMuro = 500;
  distanzaDaMuroSetted = true;
  for (const bool command : {false, true}) {
    holdCommand(command);
    for (const double h : {123.0, 877.0, -50.0}) {
      ASSERT_TRUE(interattiva(Pt(-5, h)));
      ExpectNear(p1_, Pt(0, 500));
      ExpectNear(p3_, Pt(30, 500));
      EXPECT_EQ(distanzaDaMuro, 500);
      EXPECT_EQ(guides().size(), 1u) << "the jamb's guide only";
      EXPECT_TRUE(preview_.empty());
    }
  }
}

TEST_F(InterattivaTest, TheMinimumWallDistanceHoldsTheJambButNotTheStoredDistance) {
  ASSERT_TRUE(interattiva(Pt(-5, 30), /*minimum=*/100));
  ExpectNear(p1_, Pt(0, 100));
  EXPECT_NEAR(distanzaDaMuro, 30, kTolerance);
}

TEST_F(InterattivaTest, TheReferenceEndFollowsTheMousePastAnEndAndStays) {
  struct Step {
    double mouseH;
    double jambH;
  } const steps[] = {
      {123, 120},    // from W1
      {1100, 1000},  // past W2: from W2 now, the jamb held at the end
      {877, 880},    // 123 from W2
      {500, 500},    // still from W2
      {-40, 0},      // past W1: from W1 again
      {877, 880},    // 877 from W1
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(interattiva(Pt(-5, step.mouseH)));
    ExpectNear(p1_, Pt(0, step.jambH));
  }
}

TEST_F(InterattivaTest, TheResetFlagMeasuresFromTheFirstEndAgainAndIsCleared) {
  ASSERT_TRUE(interattiva(Pt(-5, 1100)));
  reset_ = true;
  ASSERT_TRUE(interattiva(Pt(-5, 877)));
  EXPECT_FALSE(reset_);
  ExpectNear(p1_, Pt(0, 880));
  EXPECT_NEAR(distanzaDaMuro, 880, kTolerance);
}

TEST_F(InterattivaTest, ClippedStretchBoundsTheJambButDistancesRunFromTheWallEnd) {
  // Wall line 2 faces only h 200 to 700: a mouse beyond holds the jamb at 700, measured from W1.
  setWall(Line(Pt(0, 0), Pt(0, 1000)), Line(Pt(30, 200), Pt(30, 700)));
  ASSERT_TRUE(interattiva(Pt(-5, 400)));
  ExpectNear(p1_, Pt(0, 400));
  ASSERT_TRUE(interattiva(Pt(-5, 750)));
  // Held at the clipped end, which makes W2 the reference end: 300 from W2, not 0 from 700.
  ExpectNear(p1_, Pt(0, 700));
  EXPECT_NEAR(distanzaDaMuro, 300, kTolerance);
}

using FissaTest = PlacementTest;

TEST_F(FissaTest, PlacesBothJambsTheWidthApart) {
  ASSERT_TRUE(fissa(Pt(-5, 123), 200));
  ExpectNear(p1_, Pt(0, 120));
  ExpectNear(p2_, Pt(0, 320));
  ExpectNear(p3_, Pt(30, 120));
  ExpectNear(p4_, Pt(30, 320));
  ASSERT_GE(guides().size(), 2u);
  EXPECT_EQ(guides()[0].Line(), Line(p1_, p3_));
  EXPECT_EQ(guides()[1].Line(), Line(p2_, p4_));
}

TEST_F(FissaTest, AWidthPastTheWallEndMovesTheFirstJambBack) {
  ASSERT_TRUE(fissa(Pt(-5, 900), 200));
  ExpectNear(p2_, Pt(0, 1000));
  ExpectNear(p1_, Pt(0, 800));
  ExpectNear(p3_, Pt(30, 800));
}

TEST_F(FissaTest, ATypedDistanceShowsTheRulerAndCommandKeepsTheJambAtTheMouse) {
  distanzaDaMuro = 500;
  distanzaDaMuroSetted = true;
  ASSERT_TRUE(fissa(Pt(-5, 123), 200));
  ExpectNear(p1_, Pt(0, 500));
  EXPECT_EQ(guides().size(), 2 + RulerTicks(500, 10, 10).size());
  holdCommand(true);
  ASSERT_TRUE(fissa(Pt(-5, 123), 200));
  ExpectNear(p1_, Pt(0, 123));
  EXPECT_EQ(distanzaDaMuro, 500);
}

TEST_F(FissaTest, ItsReferenceEndIgnoresTheResetFlag) {
  ASSERT_TRUE(fissa(Pt(-5, 1100), 100));
  reset_ = true;
  ASSERT_TRUE(fissa(Pt(-5, 877), 100));
  EXPECT_TRUE(reset_);
  ExpectNear(p1_, Pt(0, 880));
  ExpectNear(p2_, Pt(0, 780));  // toward the far end, W1
  // The interactive function's own reference end was never moved.
  ASSERT_TRUE(interattiva(Pt(-5, 877)));
  ExpectNear(p1_, Pt(0, 880));
  EXPECT_NEAR(distanzaDaMuro, 880, kTolerance);
}

// Regression: with the mouse's foot on the reference end itself, the line from that end through
// p1 had no length, so a typed distance put p1 nowhere (or back on the end).
TEST_F(FissaTest, ATypedDistanceWithTheMouseOnTheReferenceEndGoesAlongTheWall) {
  distanzaDaMuro = 500;
  distanzaDaMuroSetted = true;
  ASSERT_TRUE(fissa(Pt(-5, 0), 200));
  ExpectNear(p1_, Pt(0, 500));
  ExpectNear(p2_, Pt(0, 700));
  ASSERT_TRUE(fissa(Pt(-5, 1100), 200));  // now from W2, the mouse held on W2
  ASSERT_TRUE(fissa(Pt(-5, 1000), 200));
  ExpectNear(p1_, Pt(0, 500));
  ExpectNear(p2_, Pt(0, 300));
}

class MazzettaTest : public PlacementTest {
 protected:
  void SetUp() override {
    PlacementTest::SetUp();
    p1_ = Pt(0, 120);
    p3_ = Pt(30, 120);
  }
};

TEST_F(MazzettaTest, RoundsTheWidthFromTheFirstJambTowardTheMouse) {
  reset_ = true;
  ASSERT_TRUE(mazzetta(Pt(10, 437)));
  EXPECT_FALSE(reset_);
  ExpectNear(p2_, Pt(0, 440));
  ExpectNear(p4_, Pt(30, 440));
  EXPECT_NEAR(distanzaDaMazzetta, 320, kTolerance);
  ASSERT_GE(guides().size(), 2u);
  EXPECT_EQ(guides()[0].Line(), Line(p1_, p3_));
  EXPECT_EQ(guides()[1].Line(), Line(p2_, p4_));
  EXPECT_EQ(guides().size(), 2 + RulerTicks(320, 10, 10).size());
  ASSERT_TRUE(mazzetta(Pt(10, 47)));
  ExpectNear(p2_, Pt(0, 50));
  EXPECT_NEAR(distanzaDaMazzetta, 70, kTolerance);
}

TEST_F(MazzettaTest, ATypedWidthGoesTowardTheMouseSideWithoutARuler) {
  distanzaDaMazzetta = 100;
  distanzaDaMazzettaSetted = true;
  for (const bool command : {false, true}) {
    holdCommand(command);
    ASSERT_TRUE(mazzetta(Pt(10, 700)));
    ExpectNear(p2_, Pt(0, 220));
    ASSERT_TRUE(mazzetta(Pt(10, 47)));
    ExpectNear(p2_, Pt(0, 20));
    EXPECT_EQ(guides().size(), 2u);
    EXPECT_TRUE(preview_.empty());
  }
}

// Regression: with the mouse's foot on p1 the line from p1 through p2 had no direction; the
// typed width now runs along the wall line, and an untyped one stays a finite zero.
TEST_F(MazzettaTest, AMouseOnTheFirstJambTakesTheWallLinesDirection) {
  distanzaDaMazzetta = 300;
  distanzaDaMazzettaSetted = true;
  ASSERT_TRUE(mazzetta(Pt(10, 120)));
  ExpectNear(p2_, Pt(0, 420));
  ExpectNear(p4_, Pt(30, 420));
  distanzaDaMazzettaSetted = false;
  ASSERT_TRUE(mazzetta(Pt(10, 120)));
  ExpectNear(p2_, Pt(0, 120));
  EXPECT_EQ(distanzaDaMazzetta, 0);
}

using WallLinesTest = PlacementTest;

// Regression: wall lines at right angles have no foot across; placement went on with the corners
// of an earlier opening, which a later commit would have cut. Now: the error cue, nothing placed,
// and false for the caller. Fault: the same for lines that are not one wall's faces though feet
// can be dropped: side by side (placement went on past the line's end), crossing where they
// face each other, or meeting at a corner (feet far past the second line's end).
TEST_F(WallLinesTest, LinesThatDoNotFaceEachOtherPlaceNothing) {
  const Pt stale(-7, -7);
  for (const Line& wall2 : {Line(Pt(50, 200), Pt(400, 200)), Line(Pt(30, 5), Pt(30, 5)),
                            Line(Pt(30, 1200), Pt(30, 1500)), Line(Pt(-20, 0), Pt(20, 1000)),
                            Line(Pt(50, 100), Pt(617, 200))}) {
    setWall(Line(Pt(0, 0), Pt(0, 1000)), wall2);
    const std::function<bool()> calls[] = {
        [&] { return interattiva(Pt(-5, 123)); },
        [&] { return fissa(Pt(-5, 123), 200); },
        [&] { return mazzetta(Pt(-5, 400)); },
        [&] {
          return InserisciSpazioInterattivo(&tool_, muro1_, muro2_, Pt(-5, 123), p1_, p3_, 0);
        },
    };
    for (const auto& call : calls) {
      p1_ = p2_ = p3_ = p4_ = stale;
      const int cues = errorCues();
      EXPECT_FALSE(call()) << wall2;
      EXPECT_EQ(errorCues(), cues + 1);
      EXPECT_EQ(p1_, stale);
      EXPECT_EQ(p2_, stale);
      EXPECT_EQ(p3_, stale);
      EXPECT_EQ(p4_, stale);
      EXPECT_TRUE(guides().empty());
      EXPECT_TRUE(preview_.empty());
    }
  }
}

TEST_F(WallLinesTest, SplayedLinesThatFaceEachOtherStillPlace) {
  setWall(Line(Pt(0, 0), Pt(0, 1000)), Line(Pt(30, 0), Pt(40, 1000)));
  const int cues = errorCues();
  ASSERT_TRUE(interattiva(Pt(-5, 123)));
  ExpectNear(p1_, Pt(0, 120));
  ExpectNear(p3_, Pt(31.2, 120));
  EXPECT_EQ(errorCues(), cues);
}

TEST_F(WallLinesTest, GridSnapIsRestoredOnEveryPath) {
  const Line facing(Pt(30, 0), Pt(30, 1000));
  const Line across(Pt(50, 200), Pt(400, 200));
  const std::function<bool()> calls[] = {
      [&] { return interattiva(Pt(-5, 123)); },
      [&] { return fissa(Pt(-5, 123), 200); },
      [&] { return mazzetta(Pt(-5, 400)); },
      [&] { return InserisciSpazioInterattivo(&tool_, muro1_, muro2_, Pt(-5, 123), p1_, p3_, 0); },
  };
  for (const Line& wall2 : {facing, across}) {
    setWall(Line(Pt(0, 0), Pt(0, 1000)), wall2);
    for (const bool typed : {false, true}) {
      distanzaDaMuroSetted = distanzaDaMazzettaSetted = typed;
      for (const bool command : {false, true}) {
        holdCommand(command);
        for (const bool snap : {false, true}) {
          for (const auto& call : calls) {
            db_.SetGridSnap(snap);
            call();
            EXPECT_EQ(db_.GridSnap(), snap);
          }
        }
      }
    }
  }
}

using InserisciTest = PlacementTest;

TEST_F(InserisciTest, MeasuresFromTheEndOnTheClicksSide) {
  struct Case {
    double clickH;
    bool command;
    double minimum;
    double jambH;
  } const cases[] = {
      {123, false, 0, 120},  {877, false, 0, 880},   {123, true, 0, 123},
      {30, false, 100, 100}, {985, false, 100, 900},
  };
  for (const Case& c : cases) {
    holdCommand(c.command);
    ASSERT_TRUE(
        InserisciSpazioInterattivo(&tool_, muro1_, muro2_, Pt(-5, c.clickH), p1_, p3_, c.minimum));
    ExpectNear(p1_, Pt(0, c.jambH));
    ExpectNear(p3_, Pt(30, c.jambH));
  }
  EXPECT_TRUE(tool_.constructionLines().empty());
  EXPECT_EQ(distanzaDaMuro, 0);
}

}  // namespace
}  // namespace pdtest
