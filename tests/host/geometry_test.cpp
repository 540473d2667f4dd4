// Tests of the host's geometry conventions: angles, turns, points along lines, intersections,
// rectangles and their dictionary forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "host/kit/value.h"
#include "host/sdk/geometry.h"
#include "tests/support/geometry_expect.h"

namespace {

using Pt = PDTPoint<double>;
using Ln = PDTLine<double>;
using Rc = PDTRect<double>;

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-9;

using pdtest::ExpectNear;

// Compares the raw bytes, so unlike a comparison of numbers it tells -0.0 from 0.0 and catches a
// change in the last bit of either coordinate.
bool BitIdentical(const Pt& a, const Pt& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

struct AngleCase {
  const char* name;
  Pt to;  // from (0, 0)
  double angle;
};

// Points are written (v, h) with v growing downward, so {0, 10} lies ten to the right and {10, 0}
// ten down; angles therefore grow clockwise on screen, e.g. (10, 10) gives pi/4 and (-10, 0) gives
// -pi/2.
TEST(GeometryLine, AnglesOfTheEightDirectionsAreClockwiseOnScreen) {
  const AngleCase cases[] = {
      {"right", {0, 10}, 0},      {"down-right", {10, 10}, kPi / 4},
      {"down", {10, 0}, kPi / 2}, {"down-left", {10, -10}, 3 * kPi / 4},
      {"left", {0, -10}, kPi},    {"up-left", {-10, -10}, -3 * kPi / 4},
      {"up", {-10, 0}, -kPi / 2}, {"up-right", {-10, 10}, -kPi / 4},
  };
  for (const AngleCase& c : cases) {
    EXPECT_DOUBLE_EQ(Ln(Pt(0, 0), c.to).Angle(), c.angle) << c.name;
  }
}

TEST(GeometryLine, LeftwardIsExactlyPlusPiEvenWithNegativeZeroDifference) {
  // A v difference of -0.0 would make atan2 answer -pi.
  const Ln lines[] = {Ln(Pt(0.0, 5), Pt(-0.0, 0)), Ln(Pt(3, 5), Pt(3, -5)),
                      Ln(Pt(-0.0, 0), Pt(0.0, -1))};
  // The first line has a v difference of -0.0 - 0.0 = -0.0 and the other two +0.0, so both signs
  // of zero must give exactly pi, not merely a value near it.
  for (const Ln& line : lines) {
    EXPECT_EQ(line.Angle(), kPi);
  }
}

// Covers a zero-length line, both signs of zero, and infinite ends, where inf - inf makes both
// differences NaN; each must still give exactly 0.
TEST(GeometryLine, DegenerateLinesHaveAngleZeroNeverNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const Ln lines[] = {Ln(Pt(4, 4), Pt(4, 4)), Ln(Pt(-0.0, 0.0), Pt(0.0, -0.0)),
                      Ln(Pt(inf, inf), Pt(inf, inf))};
  for (const Ln& line : lines) {
    EXPECT_EQ(line.Angle(), 0.0);
  }
}

TEST(GeometryTurns, RotatingByExactlyZeroIsBitIdentical) {
  // 0.1 + 0.2 and 1/3 are inexact in binary, so any rounding through sine, cosine or the far-off
  // centre would show in their low bits.
  const Pt p(0.1 + 0.2, 1.0 / 3.0);
  Pt q = p;
  q.Rotate(0.0, Pt(7.7, -3.3));
  EXPECT_TRUE(BitIdentical(p, q));
  // The -0.0 end also checks that the sign of zero survives a zero turn.
  Ln line(p, Pt(-0.0, 2.0 / 3.0));
  const Ln before = line;
  line.Rotate(0.0, Pt(1e5, 1e-5));
  EXPECT_TRUE(BitIdentical(line.first, before.first));
  EXPECT_TRUE(BitIdentical(line.second, before.second));
}

// Each delta is placed at the line's length to the right of the centre and then turned by the
// line's angle about the centre; it must land on the line's far end.
TEST(GeometryTurns, TurningAUnitStepByALinesAngleGivesItsDirection) {
  const Pt centre(12.5, -40);
  const Pt deltas[] = {{0, 10},  {10, 10}, {10, 0},    {3, -7},  {0, -4},
                       {-5, -5}, {-9, 0},  {-1, 1e-3}, {2e3, 1}, {-0.5, 0.25}};
  for (const Pt& d : deltas) {
    const Ln line(centre, centre + d);
    Pt p = centre;
    p.Offset(line.Length(), 0);
    p.Rotate(line.Angle(), centre);
    // The tolerance grows with length; for {2e3, 1} the length is about 2000, so the tolerance is
    // about 2e-6.
    ExpectNear(p, line.second, 1e-9 * (1 + line.Length()));
  }
}

// Exact equality is required: std::cos(kPi / 2) is about 6e-17, not zero, and such a residue must
// not appear in the result.
TEST(GeometryTurns, QuarterAndHalfTurnsAreExact) {
  const Pt centre(0, 0);
  EXPECT_EQ(Pt(0, 10).Rotated(kPi / 2, centre), Pt(10, 0));
  EXPECT_EQ(Pt(0, 10).Rotated(-kPi / 2, centre), Pt(-10, 0));
  EXPECT_EQ(Pt(0, 10).Rotated(kPi, centre), Pt(0, -10));
}

// The first argument is added to h and the second to v: (v 1, h 2) offset by (10, 20) becomes (21,
// 12).
TEST(GeometryPoint, OffsetTakesHorizontalFirst) {
  Pt p(1, 2);
  p.Offset(10, 20);
  EXPECT_EQ(p, Pt(21, 12));
}

struct FromEndCase {
  double d;
  bool fromFirst;
  Pt expected;
};

// Distances run along the line from the named end toward the other end, and negative or oversized
// distances extend past it; e.g. 15 from the second end is 10 - 15 = -5, giving (0, -5).
TEST(GeometryLine, CalcPtFromEndMeasuresFromTheNamedEnd) {
  const Ln line(Pt(0, 0), Pt(0, 10));  // rightward, 10 long
  const FromEndCase cases[] = {
      {5, true, {0, 5}},    {0, true, {0, 0}},    {15, true, {0, 15}},
      {-5, true, {0, -5}},  {5, false, {0, 5}},   {0, false, {0, 10}},
      {15, false, {0, -5}}, {-5, false, {0, 15}}, {2, false, {0, 8}},
  };
  for (const FromEndCase& c : cases) {
    ExpectNear(line.CalcPtFromEnd(c.d, c.fromFirst), c.expected);
  }
  // A zero-length line has no direction, so every distance returns its single point rather than a
  // NaN from dividing by zero length.
  EXPECT_EQ(Ln(Pt(3, 3), Pt(3, 3)).CalcPtFromEnd(5, true), Pt(3, 3));
}

TEST(GeometryLine, IntersectsMeetsOnTheInfiniteCarriers) {
  Pt pt(-1, -1);
  // The segments stop short of each other; their carriers meet at (0, 0).
  EXPECT_TRUE(Ln(Pt(0, 1), Pt(0, 2)).Intersects(Ln(Pt(1, 0), Pt(2, 0)), pt));
  ExpectNear(pt, Pt(0, 0));
}

// A false answer must leave the output point untouched, and this is checked for all three
// intersection functions.
TEST(GeometryLine, ParallelLinesDoNotMeetAndLeaveThePointAlone) {
  const Pt sentinel(123, 456);
  struct Case {
    Ln a, b;
  };
  // In the nearly flat case, 1 + 1e-3 - 1 is not exactly 1e-3 in doubles, so the cross product of
  // the directions is about 1.1e-11 rather than zero; the answer must still be parallel.
  const Case cases[] = {
      {Ln(Pt(0, 0), Pt(0, 10)), Ln(Pt(5, 0), Pt(5, 10))},              // parallel
      {Ln(Pt(0, 0), Pt(0, 10)), Ln(Pt(0, 20), Pt(0, 30))},             // collinear
      {Ln(Pt(0, 0), Pt(1e-3, 1e5)), Ln(Pt(1, 0), Pt(1 + 1e-3, 1e5))},  // long, nearly flat
      {Ln(Pt(0, 0), Pt(0, 0)), Ln(Pt(5, 0), Pt(5, 10))},               // empty
  };
  for (const Case& c : cases) {
    Pt pt = sentinel;
    EXPECT_FALSE(c.a.Intersects(c.b, pt));
    EXPECT_FALSE(LineXLine(c.a.first, c.a.second, c.b.first, c.b.second, pt));
    EXPECT_FALSE(LineSegsIntersect(c.a.first, c.a.second, c.b.first, c.b.second, pt));
    EXPECT_EQ(pt, sentinel);
  }
}

// segmentsCross is the expected result of LineSegsIntersect, linesMeet that of LineXLine; both
// share the same expected point.
struct SegmentCase {
  const char* name;
  Pt a1, a2, b1, b2;
  bool segmentsCross;
  bool linesMeet;
  Pt point;
};

TEST(GeometrySegments, SegmentCrossingAgainstLineMeeting) {
  const SegmentCase cases[] = {
      {"cross", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, true, {5, 5}},
      {"touch at an end", {0, 0}, {0, 10}, {0, 10}, {10, 10}, true, true, {0, 10}},
      {"T junction", {0, 0}, {0, 10}, {-5, 4}, {0, 4}, true, true, {0, 4}},
      {"lines meet beyond a", {0, 0}, {0, 4}, {-5, 6}, {5, 6}, false, true, {0, 6}},
      {"lines meet beyond both", {0, 1}, {0, 2}, {1, 0}, {2, 0}, false, true, {0, 0}},
  };
  // The segment point is checked only when the segments cross, while the line point is checked in
  // every case because every case here has the lines meeting.
  for (const SegmentCase& c : cases) {
    Pt seg(-1, -1);
    EXPECT_EQ(LineSegsIntersect(c.a1, c.a2, c.b1, c.b2, seg), c.segmentsCross) << c.name;
    if (c.segmentsCross) {
      ExpectNear(seg, c.point);
    }
    Pt line(-1, -1);
    EXPECT_EQ(LineXLine(c.a1, c.a2, c.b1, c.b2, line), c.linesMeet) << c.name;
    ExpectNear(line, c.point);
  }
}

// The foot of (20, 40) on the diagonal is its projection, (20 + 40) / 2 = 30 along each axis,
// which lies outside the segment.
TEST(GeometryLine, FeetAndPerpendiculars) {
  const Ln line(Pt(0, 0), Pt(10, 10));
  ExpectNear(line.PerpendicularPt(Pt(0, 10)), Pt(5, 5));
  // The foot lies on the infinite line, beyond the segment too.
  ExpectNear(line.PerpendicularPt(Pt(20, 40)), Pt(30, 30));
  ExpectNear(PerpendicularPt(Pt(0, 0), Pt(0, 10), Pt(7, 3)), Pt(0, 3));

  const Ln through = line.Perpendicular(Pt(0, 10));
  EXPECT_EQ(through.first, Pt(0, 10));
  // std::remainder folds the angle difference into [-pi/2, pi/2], so its absolute value is pi/2
  // whichever way the perpendicular points.
  EXPECT_NEAR(std::abs(std::remainder(through.Angle() - line.Angle(), kPi)), kPi / 2, kTol);

  // Without an argument, the perpendicular keeps the line's midpoint and length.
  const Ln bisector = line.Perpendicular();
  ExpectNear(bisector.MidPt(), line.MidPt());
  EXPECT_NEAR(bisector.Length(), line.Length(), kTol);
  EXPECT_NEAR(std::abs(std::remainder(bisector.Angle() - line.Angle(), kPi)), kPi / 2, kTol);
}

TEST(GeometryLine, HitTestMeasuresToTheSegmentNotItsCarrier) {
  const Ln line(Pt(0, 0), Pt(0, 10));
  // A point exactly at the tolerance (2 away) counts as a hit and 2.1 does not; (0, 11.5) is 1.5
  // past the end and still within 2.
  EXPECT_TRUE(line.HitTest(Pt(2, 5), 2));
  EXPECT_FALSE(line.HitTest(Pt(2.1, 5), 2));
  EXPECT_TRUE(line.HitTest(Pt(0, 11.5), 2));
  EXPECT_FALSE(line.HitTest(Pt(0, 20), 2));  // on the carrier, far past the end
}

struct SideCase {
  Pt p, q;
  bool same;
};

TEST(GeometrySides, OnSameSideCountsPointsOnTheLineAsEitherSide) {
  const Pt a(0, 0);
  const Pt b(0, 10);
  // A point lying on the line counts as being on the same side as any point, and two points both
  // on the line count as well.
  const SideCase cases[] = {
      {{1, 5}, {3, -20}, true}, {{-1, 5}, {-3, 50}, true}, {{1, 5}, {-1, 5}, false},
      {{0, 5}, {1, 5}, true},   {{0, 5}, {-1, 5}, true},   {{0, -5}, {0, 50}, true},
  };
  for (const SideCase& c : cases) {
    EXPECT_EQ(OnSameSide(a, b, c.p, c.q), c.same) << c.p.v << "," << c.p.h;
  }
}

TEST(GeometryRect, FourNumberConstructorTakesLeftTopRightBottom) {
  const Rc r(1, 2, 3, 4);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right, 3);
  EXPECT_EQ(r.bottom, 4);
  EXPECT_EQ(r.Width(), 2);
  EXPECT_EQ(r.Height(), 2);
  // Points are (v, h), so the top-left corner is (top 2, left 1).
  EXPECT_EQ(r.TopLeft(), Pt(2, 1));
}

TEST(GeometryRect, TwoPointConstructorNormalisesEveryCornerOrder) {
  const Rc expected(10, 20, 30, 40);  // left, top, right, bottom
  // Pt(20, 10) is v 20 and h 10, i.e. top 20 and left 10; the four pairs list the diagonal corners
  // in every order.
  const Pt pairs[][2] = {
      {{20, 10}, {40, 30}}, {{40, 30}, {20, 10}}, {{20, 30}, {40, 10}}, {{40, 10}, {20, 30}}};
  for (const auto& pair : pairs) {
    EXPECT_EQ(Rc(pair[0], pair[1]), expected);
  }
}

TEST(GeometryRect, ContainsIncludesTheEdges) {
  const Rc r(0, 0, 10, 20);
  // With left 0, top 0, right 10, bottom 20, {20, 10} is the bottom-right corner; the outside
  // points sit just above the top, just past the right, and past the bottom.
  const Pt inside[] = {{0, 0}, {20, 10}, {10, 0}, {0, 10}, {5, 5}};
  for (const Pt& p : inside) {
    EXPECT_TRUE(r.Contains(p));
  }
  const Pt outside[] = {{-1e-9, 5}, {5, 10 + 1e-9}, {21, 5}};
  for (const Pt& p : outside) {
    EXPECT_FALSE(r.Contains(p));
  }
}

TEST(GeometryRect, ScaleKeepsTheMiddleInsetAndOutsetMoveEverySide) {
  Rc r(0, 0, 10, 20);
  // Scaling by 2 about the centre (5, 10) doubles 10 x 20 to 20 x 40: left -5, top -10, right 15,
  // bottom 30.
  r.Scale(2);
  EXPECT_EQ(r, Rc(-5, -10, 15, 30));
  Rc s(0, 0, 10, 20);
  s.Inset(2);
  EXPECT_EQ(s, Rc(2, 2, 8, 18));
  s.Outset(3);
  EXPECT_EQ(s, Rc(-1, -1, 11, 21));
  Rc u(0, 0, 1, 1);
  // Union and Include chain: the union gives (0, -3, 6, 1), then Pt(9, -2), i.e. v 9 and h -2,
  // pushes the bottom to 9 and the left to -2.
  u.Union(Rc(5, -3, 6, 0)).Include(Pt(9, -2));
  EXPECT_EQ(u, Rc(-2, -3, 6, 9));
}

TEST(GeometryDictionary, PointsAndRectsRoundTripThroughTheHostDictionary) {
  // 1e-7 checks that small values come back unrounded; the dictionary keys are "v", "h" and the
  // rect's side names.
  const Pt p(-12.25, 1e-7);
  const kit::Value pv = p;
  ASSERT_NE(pv.dictionary(), nullptr);
  EXPECT_EQ(pv.find("v")->number(), -12.25);
  EXPECT_EQ(Pt(pv), p);
  const Rc r(1.5, -2, 3, 4e6);
  const kit::Value rv = r;
  EXPECT_EQ(rv.find("left")->number(), 1.5);
  EXPECT_EQ(Rc(rv), r);
  // Integers are numbers too.
  EXPECT_EQ(Pt::FromDictionary(kit::Value::Dictionary{{"v", 3}, {"h", 4}}), Pt(3, 4));
}

TEST(GeometryDictionary, DamagedValuesAreRefusedNotThrown) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The cases are a string, an integer, a null value, a missing key, a key holding a string, a NaN
  // and an array; FromDictionary refuses each, and the constructor falls back to (0, 0).
  const kit::Value damaged[] = {
      kit::Value("v=1,h=2"),
      kit::Value(42),
      kit::Value(),
      kit::Value(kit::Value::Dictionary{{"v", 1.0}}),
      kit::Value(kit::Value::Dictionary{{"v", 1.0}, {"h", "2"}}),
      kit::Value(kit::Value::Dictionary{{"v", nan}, {"h", 2.0}}),
      kit::Value(kit::Value::Array{kit::Value(1.0), kit::Value(2.0)}),
  };
  for (const kit::Value& value : damaged) {
    EXPECT_FALSE(Pt::FromDictionary(value).has_value()) << value.description();
    EXPECT_FALSE(Rc::FromDictionary(value).has_value()) << value.description();
    EXPECT_EQ(Pt(value), Pt(0, 0));
  }
  // A rect missing "right" is refused even when the other three sides are present.
  EXPECT_FALSE(
      Rc::FromDictionary(kit::Value::Dictionary{{"top", 1.0}, {"left", 1.0}, {"bottom", 2.0}})
          .has_value());
}

}  // namespace
