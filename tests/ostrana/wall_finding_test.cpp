// Wall finding: a point on a segment or held at its nearer end, and the facing stretch of two
// wall lines at any angle, side by side, across each other or slightly splayed.
#include "ostrana/wall_finding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/support/geometry_expect.h"

namespace {

using Pt = PDTPoint<double>;
using Line = PDTLine<double>;

constexpr double kTolerance = 1e-9;

void ExpectLine(const Line& actual, const Line& expected, double tolerance = kTolerance) {
  pdtest::ExpectNear(actual.first, expected.first, tolerance);
  pdtest::ExpectNear(actual.second, expected.second, tolerance);
}

TEST(PuntoEntroLinea, KeepsAPointOnTheSegmentAndHoldsOthersAtTheNearerEnd) {
  const Line seg(Pt(0, 0), Pt(0, 100));
  struct Case {
    Pt point;
    bool inside;
    Pt after;
  } const cases[] = {
      {Pt(0, 40), true, Pt(0, 40)},
      {Pt(0, 0), true, Pt(0, 0)},
      {Pt(0, 100), true, Pt(0, 100)},
      {Pt(0.5, 50), true, Pt(0.5, 50)},  // a detour within a thousandth of the length
      {Pt(0, -5), false, Pt(0, 0)},
      {Pt(0, 130), false, Pt(0, 100)},
      {Pt(40, 50), false, Pt(0, 100)},  // an exact tie goes to the second end
  };
  for (const Case& c : cases) {
    Pt p = c.point;
    EXPECT_EQ(PuntoEntroLinea(seg, p), c.inside) << c.point;
    EXPECT_EQ(p, c.after) << c.point;
  }
}

// Wall line 1 from h 0 to 1000; wall line 2 faces it 30 below from h 200 to 1500, so they face
// each other from h 200 to 1000. Each case turns the whole wall about (50, 70).
TEST(CercaLarghezzaMuro, ClipsBothLinesToTheFacingStretchAtAnyAngle) {
  const Pt centre(50, 70);
  const auto turned = [&](Line line, double angle) { return line.Rotate(angle, centre); };
  for (const double angle : {0.0, 0.3, std::numbers::pi / 2, 2.5, -1.2, std::numbers::pi}) {
    for (const bool reversed : {false, true}) {
      Line l1 = turned(Line(Pt(0, 0), Pt(0, 1000)), angle);
      Line l2 = turned(reversed ? Line(Pt(30, 1500), Pt(30, 200)) : Line(Pt(30, 200), Pt(30, 1500)),
                       angle);
      EXPECT_TRUE(CercaLarghezzaMuro(l1, l2, kMinFacingLength)) << angle;
      // l2 comes out in l1's order whichever way it was drawn.
      ExpectLine(l1, turned(Line(Pt(0, 200), Pt(0, 1000)), angle), 1e-9);
      ExpectLine(l2, turned(Line(Pt(30, 200), Pt(30, 1000)), angle), 1e-9);
    }
  }
}

TEST(CercaLarghezzaMuro, ASecondLineWithinTheFirstClipsOnlyTheFirst) {
  Line l1(Pt(0, 1000), Pt(0, 0));
  Line l2(Pt(-25, 300), Pt(-25, 700));
  EXPECT_TRUE(CercaLarghezzaMuro(l1, l2, kMinFacingLength));
  ExpectLine(l1, Line(Pt(0, 700), Pt(0, 300)));
  ExpectLine(l2, Line(Pt(-25, 700), Pt(-25, 300)));
}

TEST(CercaLarghezzaMuro, SplayedFacesThatFaceEachOtherKeepWorking) {
  Line l1(Pt(0, 0), Pt(0, 1000));
  Line l2(Pt(30, 0), Pt(40, 1000));
  EXPECT_EQ(ClipFacingStretch(l1, l2, kMinFacingLength), WallFacing::kFacing);
  ExpectLine(l1, Line(Pt(0, 0), Pt(0, 1000)));
  ExpectLine(l2, Line(Pt(30, 0), Pt(40, 1000)));
}

// Fault: lines at any angle that were not quite square were taken as a wall's faces, so a jamb's
// foot ran far past the second line where two walls meet at a corner. Tapered faces within
// kMaxFaceTaper still make a wall, whichever way the wall runs and the lines were drawn.
TEST(CercaLarghezzaMuro, OnlyLinesWithinTheTaperOfAWallAreFaces) {
  const Pt centre(50, 70);
  struct Case {
    double degrees;
    WallFacing facing;
  } const cases[] = {
      {0, WallFacing::kFacing},    {3, WallFacing::kFacing},     {-5, WallFacing::kFacing},
      {14.9, WallFacing::kFacing}, {-14.9, WallFacing::kFacing}, {15.1, WallFacing::kAskew},
      {-30, WallFacing::kAskew},   {80, WallFacing::kAskew},
  };
  for (const Case& c : cases) {
    for (const double angle : {0.0, 0.3, 2.5}) {
      for (const bool reversed : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, wall turned by " << angle);
        // Wall line 2 starts 300 across and leans by the case's angle over 1000 along.
        const Pt far(300 + 1000 * std::tan(c.degrees * std::numbers::pi / 180), 1000);
        const Line wall1 = Line(Pt(0, 0), Pt(0, 1000)).Rotate(angle, centre);
        Line wall2 = Line(Pt(300, 0), far).Rotate(angle, centre);
        if (reversed) {
          wall2 = Line(wall2.second, wall2.first);
        }
        Line l1 = wall1;
        Line l2 = wall2;
        EXPECT_EQ(ClipFacingStretch(l1, l2, kMinFacingLength), c.facing);
        if (c.facing == WallFacing::kAskew) {
          EXPECT_EQ(l1, wall1);
          EXPECT_EQ(l2, wall2);
        }
      }
    }
  }
}

// Fault: faces that cross where they face each other, a wall of no thickness there, were taken
// as a wall. Carriers that meet beyond the stretch are a tapered wall.
TEST(CercaLarghezzaMuro, LinesThatCrossWhereTheyFaceEachOtherAreNoWall) {
  Line l1(Pt(0, 0), Pt(0, 1000));
  Line l2(Pt(-20, 0), Pt(20, 1000));
  EXPECT_EQ(ClipFacingStretch(l1, l2, kMinFacingLength), WallFacing::kCrossing);
  Line a(Pt(0, 0), Pt(0, 1000));
  Line b(Pt(-20, 0), Pt(20, 1000));
  EXPECT_FALSE(CercaLarghezzaMuro(a, b, kMinFacingLength));
  Line tapered1(Pt(0, 0), Pt(0, 1000));
  Line tapered2(Pt(10, 0), Pt(30, 1000));  // the carriers meet at h -500
  EXPECT_EQ(ClipFacingStretch(tapered1, tapered2, kMinFacingLength), WallFacing::kFacing);
}

TEST(CercaLarghezzaMuro, LinesSideBySideFaceEachOtherOverNothing) {
  Line l1(Pt(0, 0), Pt(0, 100));
  Line l2(Pt(30, 200), Pt(30, 300));
  EXPECT_EQ(ClipFacingStretch(l1, l2, kMinFacingLength), WallFacing::kTooShort);
  EXPECT_LT(l1.Length(), kMinFacingLength);
  Line a(Pt(0, 0), Pt(0, 100));
  Line b(Pt(30, 200), Pt(30, 300));
  EXPECT_FALSE(CercaLarghezzaMuro(a, b, kMinFacingLength));
}

// Regression: lines at right angles have no foot across; the clip must say so instead of
// working on with the feet of some earlier call.
TEST(CercaLarghezzaMuro, LinesAtRightAnglesAreApartAndLeftAsTheyCame) {
  const Line wall1(Pt(0, 0), Pt(0, 1000));
  for (const Line& wall2 : {Line(Pt(50, 200), Pt(400, 200)), Line(Pt(30, 5), Pt(30, 5))}) {
    Line l1 = wall1;
    Line l2 = wall2;
    EXPECT_EQ(ClipFacingStretch(l1, l2, kMinFacingLength), WallFacing::kApart) << wall2;
    EXPECT_EQ(l1, wall1);
    EXPECT_EQ(l2, wall2);
    EXPECT_FALSE(CercaLarghezzaMuro(l1, l2, kMinFacingLength));
  }
}

TEST(PiedeSulMuro2, DropsAPointAcrossTheWallOrSaysThereIsNoFoot) {
  const Line wall1(Pt(0, 0), Pt(0, 1000));
  Pt foot(-1, -1);
  ASSERT_TRUE(PiedeSulMuro2(wall1, Line(Pt(30, 0), Pt(40, 1000)), Pt(0, 500), foot));
  pdtest::ExpectNear(foot, Pt(35, 500));
  foot = Pt(-1, -1);
  EXPECT_FALSE(PiedeSulMuro2(wall1, Line(Pt(50, 200), Pt(400, 200)), Pt(0, 500), foot));
  EXPECT_EQ(foot, Pt(-1, -1));
}

}  // namespace
