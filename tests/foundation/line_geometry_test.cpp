// Parallels, trimmed ends, intersections and extended lines, checked against hand-worked cases.
#include "foundation/line_geometry.h"

#include <gtest/gtest.h>

#include "host/sdk/drawing.h"
#include "tests/support/geometry_expect.h"

namespace {

constexpr double kTolerance = 1e-9;

using Pt = PDTPoint<double>;
using Line = PDTLine<double>;

using pdtest::ExpectNear;

TEST(ParallelToLine, ShiftsPerpendicularKeepingLengthAndDirection) {
  const struct {
    Line line;
    double d;
    Line expected;
  } cases[] = {
      // Rightward: a positive d lands below (v grows downward).
      {{{0, 0}, {0, 10}}, 10, {{10, 0}, {10, 10}}},
      // The same segment reversed: the other side.
      {{{0, 10}, {0, 0}}, 10, {{-10, 10}, {-10, 0}}},
      {{{0, 0}, {0, 10}}, -4, {{-4, 0}, {-4, 10}}},
      // Downward: clockwise of the direction is to the left.
      {{{0, 0}, {10, 0}}, 3, {{0, -3}, {10, -3}}},
      // A diagonal keeps its direction and moves by d along the normal.
      {{{0, 0}, {3, 4}}, 5, {{4, -3}, {7, 1}}},
  };
  for (const auto& c : cases) {
    const Line parallel = ParallelToLine(c.line, c.d);
    ExpectNear(parallel.first, c.expected.first);
    ExpectNear(parallel.second, c.expected.second);
    EXPECT_NEAR(parallel.Length(), c.line.Length(), kTolerance);
  }
}

TEST(TrimEnd, MovesTheNamedEndAlongTheLine) {
  const struct {
    double d;
    bool fromFirst;
    Line expected;
  } cases[] = {
      {10, true, {{0, 10}, {0, 20}}},  // half the length: the first point to the middle
      {-5, true, {{0, -5}, {0, 20}}},  // negative: 5 beyond the first point
      {10, false, {{0, 0}, {0, 10}}},  // the second point to the middle
      {-5, false, {{0, 0}, {0, 25}}},  // 5 beyond the second point
      {30, true, {{0, 30}, {0, 20}}},  // past the other end
      {0, true, {{0, 0}, {0, 20}}},    // nothing moves
  };
  for (const auto& c : cases) {
    Line line({0, 0}, {0, 20});
    TrimEnd(line, c.d, c.fromFirst);
    ExpectNear(line.first, c.expected.first);
    ExpectNear(line.second, c.expected.second);
  }
}

TEST(Intersezione, TellsCrossingSegmentsProlongationsAndParallels) {
  const struct {
    Line a;
    Line b;
    int code;
    Pt point;
  } cases[] = {
      {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, 0, {5, 5}},
      {{{5, 0}, {5, 10}}, {{0, 4}, {10, 4}}, 0, {5, 4}},
      // The segments stop short; their lines meet at (5, 20).
      {{{5, 0}, {5, 10}}, {{0, 20}, {4, 20}}, 1, {5, 20}},
      // Touching at an end counts as crossing.
      {{{0, 0}, {0, 10}}, {{0, 10}, {10, 10}}, 0, {0, 10}},
  };
  for (const auto& c : cases) {
    Pt p(-1, -1);
    EXPECT_EQ(Intersezione(c.a, c.b, p), c.code);
    ExpectNear(p, c.point);
  }
}

TEST(Intersezione, ParallelSegmentsGiveTwoAndLeaveThePoint) {
  Pt p(-1, -1);
  EXPECT_EQ(Intersezione(Line({0, 0}, {0, 10}), Line({5, 0}, {5, 10}), p), 2);
  EXPECT_EQ(p, Pt(-1, -1));
}

TEST(EstendiLinea, MovesBothEndsAlongTheLine) {
  const struct {
    double da;
    double db;
    Pt a;
    Pt b;
  } cases[] = {
      {-2, -3, {0, -2}, {0, 13}},  // both outward
      {2, 3, {0, 2}, {0, 7}},      // both inward
      {0, 0, {0, 0}, {0, 10}},
  };
  for (const auto& c : cases) {
    Pt a(0, 0);
    Pt b(0, 10);
    EstendiLinea(a, b, c.da, c.db);
    ExpectNear(a, c.a);
    ExpectNear(b, c.b);
  }
}

TEST(SegnoAsseY, FollowsTheDrawingsVerticalAxis) {
  PDDB drawing;
  EXPECT_EQ(SegnoAsseY(&drawing), 1);
  drawing.SetVerticalAxisFlipped(true);
  EXPECT_EQ(SegnoAsseY(&drawing), -1);
  EXPECT_EQ(SegnoAsseY(nullptr), 1);

  SetActiveDrawingWindow(&drawing);
  EXPECT_EQ(SegnoAsseY(), -1);
  // Regression: with no active drawing the host's form read through a null drawing.
  SetActiveDrawingWindow(nullptr);
  EXPECT_EQ(SegnoAsseY(), 1);
}

}  // namespace
