// The offset polygon: mitre and arc joins, open and closed sources, near-duplicate and loop
// removal, the trace lines, and the mended joins of parallel and degenerate segments.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "host/kit/log.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/object_poly.h"
#include "tests/ostrana/offset_fixture.h"
#include "tests/support/geometry_expect.h"

namespace pdtest {
namespace {

// Right along v = 0, then down along h = 100: a clockwise corner at (0, 100).
const Pts kCorner = {Pt(0, 0), Pt(0, 100), Pt(100, 100)};

void ExpectPoints(const Pts& actual, const Pts& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ExpectNear(actual[i], expected[i]);
  }
}

TEST_F(OffsetTest, OuterCornerWithoutSmoothingIsAMitre) {
  const PDObject r = CreaEquidistanza(Poly(kCorner), Pt(-20, 50), 10);
  EXPECT_EQ(r.ObjectType(), kPolyObj);
  EXPECT_FALSE(r.Closed());
  ExpectPoints(PointsOf(r), {Pt(-10, 0), Pt(-10, 110), Pt(100, 110)});
}

TEST_F(OffsetTest, OuterCornerWithSmoothingRunsAnArcAboutTheCorner) {
  Use({.smooth = true});
  const Pts r = PointsOf(CreaEquidistanza(Poly(kCorner), Pt(-20, 50), 10));
  ASSERT_GT(r.size(), 4u);
  ExpectNear(r[0], Pt(-10, 0));
  ExpectNear(r[1], Pt(-10, 100));
  ExpectNear(r.back(), Pt(100, 110));
  for (size_t i = 2; i + 1 < r.size(); ++i) {
    EXPECT_NEAR(r[i].Distance(Pt(0, 100)), 10, 1e-9) << i;
    EXPECT_GT(r[i].h, 100) << i;
    EXPECT_LT(r[i].v, 0) << i;
  }
  // The second segment's moved start is left out: the arc's last chord runs to its moved end.
  for (const Pt& p : r) {
    EXPECT_GT(p.Distance(Pt(0, 110)), 1e-6);
  }
}

TEST_F(OffsetTest, InnerCornerTakesTheCrossingWhateverTheSmoothing) {
  for (const bool smooth : {false, true}) {
    Use({.smooth = smooth});
    ExpectPoints(PointsOf(CreaEquidistanza(Poly(kCorner), Pt(20, 50), 10)),
                 {Pt(10, 0), Pt(10, 90), Pt(100, 90)});
  }
}

TEST_F(OffsetTest, ClosedRectangleWithoutSmoothingEndsWhereItStarts) {
  const Pts rect = {Pt(0, 0), Pt(0, 100), Pt(50, 100), Pt(50, 0), Pt(0, 0)};
  const PDObject r = CreaEquidistanza(Poly(rect, true), Pt(-20, 50), 10);
  EXPECT_TRUE(r.Closed());
  ExpectPoints(PointsOf(r), {Pt(-10, -10), Pt(-10, 110), Pt(60, 110), Pt(60, -10), Pt(-10, -10)});
}

TEST_F(OffsetTest, ClosedSourceWithoutTheRepeatedFirstPointIsOffsetRoundItsClosingSide) {
  const Pts rect = {Pt(0, 0), Pt(0, 100), Pt(50, 100), Pt(50, 0)};
  ExpectPoints(PointsOf(CreaEquidistanza(Poly(rect, true), Pt(-20, 50), 10)),
               {Pt(-10, -10), Pt(-10, 110), Pt(60, 110), Pt(60, -10), Pt(-10, -10)});
}

TEST_F(OffsetTest, ClosedSourceWithSmoothingClosesWithAnArcAboutItsFirstPoint) {
  Use({.smooth = true});
  const Pts rect = {Pt(0, 0), Pt(0, 100), Pt(50, 100), Pt(50, 0), Pt(0, 0)};
  const Pts r = PointsOf(CreaEquidistanza(Poly(rect, true), Pt(-20, 50), 10));
  ExpectNear(r.front(), Pt(-10, 0));
  // The last corner's arc comes after the last moved end and stops short of the first point.
  EXPECT_NEAR(r.back().Distance(Pt(0, 0)), 10, 1e-9);
  EXPECT_LT(r.back().h, 0);
  EXPECT_LT(r.back().v, 0);
}

TEST_F(OffsetTest, CloseNeighboursMergeBelowOneTenMillionth) {
  struct Case {
    double gap;
    size_t kept;
  };
  for (const Case c : {Case{0.5e-7, 2}, Case{1e-7, 3}}) {
    PDObject p = Poly({Pt(0, -10), Pt(0, 0), Pt(0, c.gap)});
    EliminaPuntiDoppi(p);
    EXPECT_EQ(PointsOf(p).size(), c.kept) << c.gap;
    EXPECT_EQ(PointsOf(p)[1], Pt(0, 0));
  }
}

TEST_F(OffsetTest, CloseNeighboursAreComparedWithThePointKept) {
  PDObject p = Poly({Pt(0, 0), Pt(0, 0.6e-7), Pt(0, 1.2e-7), Pt(0, 1)});
  EliminaPuntiDoppi(p);
  ExpectPoints(PointsOf(p), {Pt(0, 0), Pt(0, 1.2e-7), Pt(0, 1)});
}

TEST_F(OffsetTest, OffsetLoopsStayWithoutRemovalAndNothingNearerThanTheDistanceWithIt) {
  // A hook whose last side runs back past the start: its inner offset crosses itself.
  const Pts hook = {Pt(0, 0), Pt(0, 100), Pt(100, 100), Pt(100, 0), Pt(-20, 0)};
  ExpectPoints(PointsOf(CreaEquidistanza(Poly(hook), Pt(20, 50), 10)),
               {Pt(10, 0), Pt(10, 90), Pt(90, 90), Pt(90, 10), Pt(-20, 10)});
  for (const bool smooth : {false, true}) {
    Use({.smooth = smooth, .removeLoops = true});
    const PDObject offset = CreaEquidistanza(Poly(hook), Pt(20, 50), 10);
    for (const Pt& p : PointsOf(offset)) {
      EXPECT_GE(DistanceToOutline(p, hook, false), 10 - PDUserDefaults::PolyError()) << p;
    }
  }
}

// Pins: the earlier rule kept the moved bottom of a slot narrower than twice the distance,
// running backward: no point of the slot is at the distance from both walls.
TEST_F(OffsetTest, SlotNarrowerThanTwiceTheDistanceLeavesNothingWithRemoval) {
  Use({.removeLoops = true});
  const Pts u = {Pt(0, 0), Pt(0, 100), Pt(10, 100), Pt(10, 0)};
  EXPECT_TRUE(PointsOf(CreaEquidistanza(Poly(u), Pt(5, 50), 8)).empty());
}

TEST_F(OffsetTest, LoopFreeOutlinesComeOutTheSameWithRemoval) {
  const Pts rect = {Pt(0, 0), Pt(0, 100), Pt(50, 100), Pt(50, 0), Pt(0, 0)};
  for (const bool reversed : {false, true}) {
    const Pts source = reversed ? Pts(rect.rbegin(), rect.rend()) : rect;
    const Pts without = PointsOf(CreaEquidistanza(Poly(source, true), Pt(-20, 50), 10));
    Use({.removeLoops = true});
    ExpectPoints(PointsOf(CreaEquidistanza(Poly(source, true), Pt(-20, 50), 10)), without);
    Use({});
  }
}

// A square with a thin wedge-shaped slit from the middle of its top side, started at the slit's
// bottom: the outward offset's walls cross inside the slit, a loop that spans the start.
Pts SlitSquare() {
  return {Pt(60, 50), Pt(0, 54), Pt(0, 100), Pt(100, 100),
          Pt(100, 0), Pt(0, 0),  Pt(0, 46),  Pt(60, 50)};
}

// Pins: the walk in index order cut the square's body away and kept the loop in the slit.
TEST_F(OffsetTest, LoopAcrossTheStartIsCutNotTheBody) {
  Use({.removeLoops = true});
  const PDObject r = CreaEquidistanza(Poly(SlitSquare(), true), Pt(-20, 80), 10);
  const PDTRect<double> bounds = r.PolygonRef().Bounds();
  ExpectNear(bounds, PDTRect<double>(-10, -10, 110, 110), 1e-6);
  // Nothing of the outline is left inside the slit below its mouth.
  for (const Pt& p : PointsOf(r)) {
    EXPECT_GE(DistanceToOutline(p, SlitSquare(), true), 10 - 1e-9) << p;
  }
}

// Pins: two parallel moved segments joined at "the previous join's point", the origin at first.
// A path that doubles back gets a square end: the next moved start comes before its end.
TEST_F(OffsetTest, ParallelNeighboursKeepBothMovedEnds) {
  struct Case {
    const char* name;
    Pts source;
    Pts expected;
  };
  const Case cases[] = {
      {"collinear", {Pt(0, 0), Pt(0, 50), Pt(0, 100)}, {Pt(10, 0), Pt(10, 50), Pt(10, 100)}},
      {"doubling back",
       {Pt(0, 0), Pt(0, 100), Pt(0, 50)},
       {Pt(10, 0), Pt(10, 100), Pt(-10, 100), Pt(-10, 50)}},
  };
  for (const bool smooth : {false, true}) {
    Use({.smooth = smooth});
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ExpectPoints(PointsOf(CreaEquidistanza(Poly(c.source), Pt(20, 30), 10)), c.expected);
    }
  }
}

// Pins: the closed-source step's parallel join put an undefined point first and last.
TEST_F(OffsetTest, ClosedSourceStartingMidSideKeepsItsFirstAndLastMovedPoints) {
  const Pts rect = {Pt(0, 50), Pt(0, 100), Pt(50, 100), Pt(50, 0), Pt(0, 0), Pt(0, 50)};
  ExpectPoints(PointsOf(CreaEquidistanza(Poly(rect, true), Pt(-20, 70), 10)),
               {Pt(-10, 50), Pt(-10, 110), Pt(60, 110), Pt(60, -10), Pt(-10, -10), Pt(-10, 50)});
}

// Pins: an exact parallel test let points collinear up to rounding mitre hundreds of units away.
TEST_F(OffsetTest, PointsCollinearUpToRoundingStayAtTheDistance) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> coordinate(-1000, 1000);
  std::uniform_real_distribution<double> along(0.001, 1);
  for (int trial = 0; trial < 2000; ++trial) {
    const Pt a(coordinate(random), coordinate(random));
    const Pt c(coordinate(random), coordinate(random));
    const Pt b = a + (c - a) * along(random);
    const Pts source = {a, b, c};
    const Pt side = b + Pt(1, 1);
    const PDObject offset = CreaEquidistanza(Poly(source), side, 5);
    for (const Pt& p : PointsOf(offset)) {
      ASSERT_LE(DistanceToOutline(p, source, false), 5 + 1e-6) << trial << " " << p;
    }
  }
}

// Pins: the searches for P[0]'s neighbours ran past the end of an all-coincident source.
TEST_F(OffsetTest, SourcesWithoutLengthGiveNoOutline) {
  const Pts same(5, Pt(3, 4));
  for (const bool closed : {false, true}) {
    for (const bool smooth : {false, true}) {
      Use({.smooth = smooth, .removeLoops = true});
      EXPECT_TRUE(PointsOf(CreaEquidistanza(Poly(same, closed), Pt(0, 0), 10)).empty());
      EXPECT_TRUE(PointsOf(CreaEquidistanza(Poly({Pt(3, 4)}, closed), Pt(0, 0), 10)).empty());
      EXPECT_TRUE(PointsOf(CreaEquidistanza(Poly({}, closed), Pt(0, 0), 10)).empty());
    }
  }
}

TEST_F(OffsetTest, NonFiniteInputGivesNoOutline) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  for (const double d : {nan, inf, -inf}) {
    EXPECT_TRUE(PointsOf(CreaEquidistanza(Poly(kCorner), Pt(-20, 50), d)).empty()) << d;
  }
  EXPECT_TRUE(
      PointsOf(CreaEquidistanza(Poly({Pt(0, 0), Pt(0, nan), Pt(5, 5)}), Pt(1, 1), 2)).empty());
  EXPECT_TRUE(PointsOf(CreaEquidistanza(Poly(kCorner), Pt(inf, 50), 10)).empty());
}

TEST_F(OffsetTest, SkippedAndMovedSegmentsLeaveDebugTraceLines) {
  const Pts source = {Pt(0, 0), Pt(0, 0), Pt(20, 10)};
  {
    kit::LogCapture log;
    CreaEquidistanza(Poly(source), Pt(0, 10), 1);
    EXPECT_TRUE(log.lines().empty()) << "debug lines off by default";
  }
  kit::DebugLogScope debug;
  kit::LogCapture log;
  CreaEquidistanza(Poly(source), Pt(0, 10), 1);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "inizio ciclo for",
                             "POLY i=1 X1=0.000000 Y1=0.000000 - X2=0.000000 Y2=0.000000",
                             "LINE i=1 X1=0.000000 Y1=0.000000 - X2=0.000000 Y2=0.000000",
                             "Linea a zero",
                             "POLY i=2 X1=0.000000 Y1=0.000000 - X2=10.000000 Y2=20.000000",
                             "LINE i=2 X1=0.000000 Y1=0.000000 - X2=10.000000 Y2=20.000000",
                             "elaboro linee",
                         }));
}

TEST_F(OffsetTest, ArcJoinPointsAreThoseOfTheHostsArcObject) {
  Use({.smooth = true});
  const Pts r = PointsOf(CreaEquidistanza(Poly(kCorner), Pt(-20, 50), 10));
  // The arc from (-10, 100) to (0, 110) about (0, 100): a quarter turn clockwise.
  PDObject arc(kArcObj);
  arc.SetDataRect(PDTRect<double>(90, -10, 110, 10));
  arc.SetStartAngle(0);
  arc.SetArcAngle(std::numbers::pi / 2);
  const Pts flat = PointsOf(ObjectToPoly(arc, PDUserDefaults::PolyError()));
  ASSERT_EQ(r.size(), flat.size() + 1);
  for (size_t i = 1; i + 1 < flat.size(); ++i) {
    ExpectNear(r[i + 1], flat[i]);
  }
}

TEST_F(OffsetTest, FixedDistanceIsThePresetOverTheScaleAndMouseDistanceIsSquareToTheLine) {
  PDDB drawing;
  drawing.SetEffectiveUnits(PDUnitRecord(PDUnitSystem::kMillimetres, 50));
  SetInterattiva(false);
  SetCurDistIndex(2);
  SetDistanza(2, 500);
  EXPECT_DOUBLE_EQ(CalcolaDistanza(&drawing, Poly(kCorner), Pt(-3, 50)), 10);
  SetInterattiva(true);
  EXPECT_DOUBLE_EQ(CalcolaDistanza(&drawing, Poly(kCorner), Pt(-3, 50)), 3);
  // Past the end of the closest segment: still square to its infinite line.
  EXPECT_DOUBLE_EQ(CalcolaDistanza(&drawing, Poly({Pt(0, 0), Pt(0, 100)}), Pt(-3, 140)), 3);
}

}  // namespace
}  // namespace pdtest
