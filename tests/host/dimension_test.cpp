// Dimension objects: the text angle, the made dimension's text and its place, and how the object
// moves, turns, bounds and picks.
#include "host/sdk/dimension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/sdk/drawing.h"

namespace {

using Pt = PDTPoint<double>;
constexpr double kPi = std::numbers::pi;

TEST(DimTextAngle, FollowsTheLineButNeverReadsUpsideDown) {
  struct Case {
    Pt a, b;
    unsigned flags;
    double angle;
  };
  const Case cases[] = {
      {{0, 0}, {0, 10}, 0, 0},                    // rightward
      {{0, 10}, {0, 0}, 0, 0},                    // leftward: pi folded to 0
      {{0, 0}, {10, 0}, 0, kPi / 2},              // downward
      {{10, 0}, {0, 0}, 0, kPi / 2},              // upward: -pi/2 folded to pi/2
      {{0, 0}, {10, 10}, 0, kPi / 4},             // down-right
      {{0, 10}, {10, 0}, 0, -kPi / 4},            // down-left: 3pi/4 folded
      {{0, 0}, {10, 10}, kDimTextHorizontal, 0},  // upright text
      {{5, 5}, {5, 5}, 0, 0},                     // no length
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GetDimTextAngle(c.flags, PDTLine<double>(c.a, c.b)), c.angle, 1e-12)
        << c.a.v << "," << c.a.h << " " << c.b.v << "," << c.b.h;
  }
}

TEST(MakeDimension, ShowsTheLengthAboveTheLineMiddle) {
  const PDUnitRecord mm(PDUnitSystem::kMillimetres);
  const double metre = 1000 * kPointsPerMillimetre;
  const PDObject across = PDMakeDimension(PDTLine<double>(Pt(0, 0), Pt(0, metre)), mm, 0);
  EXPECT_EQ(across.ObjectType(), kDimObj);
  EXPECT_EQ(across.TextData().Text(), "1000 mm");
  const PDTRect<double> box = across.DimTextRect();
  EXPECT_NEAR(box.MidPt().h, metre / 2, 1e-9);
  EXPECT_NEAR(box.bottom, -2, 1e-9);  // 2 units above the line

  // On a downward line the text stands to the line's right (its "above" turned a quarter).
  const PDObject down = PDMakeDimension(PDTLine<double>(Pt(0, 0), Pt(100, 0)), mm, 0);
  const PDTRect<double> side = down.DimTextRect();
  EXPECT_NEAR(side.MidPt().v, 50, 1e-9);
  EXPECT_NEAR(side.MidPt().h, side.Height() / 2 + 2, 1e-9);

  // Upright text beside a downward line clears it by its half width.
  const PDObject level =
      PDMakeDimension(PDTLine<double>(Pt(0, 0), Pt(100, 0)), mm, kDimTextHorizontal);
  EXPECT_NEAR(level.DimTextRect().left, 2, 1e-9);
  EXPECT_NEAR(level.DimTextRect().MidPt().v, 50, 1e-9);
}

TEST(MakeDimension, MovesTurnsBoundsAndPicksAsOneObject) {
  PDObject dim = PDMakeDimension(PDTLine<double>(Pt(0, 0), Pt(0, 100)), PDUnitRecord(), 0);
  const PDTRect<double> box = dim.DimTextRect();
  PDTRect<double> expected(Pt(0, 0), Pt(0, 100));
  expected.Union(box);
  EXPECT_EQ(dim.Bounds(), expected);

  dim.Offset(nullptr, 10, 20);
  EXPECT_EQ(dim.Line(), PDTLine<double>(Pt(20, 10), Pt(20, 110)));
  EXPECT_NEAR(dim.DimTextRect().MidPt().h, box.MidPt().h + 10, 1e-9);

  // A quarter turn about the line's middle: the line stands upright, the text stays beside it.
  dim.Rotate(nullptr, kPi / 2, Pt(20, 60));
  EXPECT_NEAR(dim.Line().first.h, 60, 1e-9);
  EXPECT_NEAR(dim.Line().first.v, -30, 1e-9);
  const Pt mid = dim.DimTextRect().MidPt();
  EXPECT_NEAR(mid.v, 20, 1e-9);
  EXPECT_NEAR(mid.h, 60 + (box.Height() / 2 + 2), 1e-9);

  // Scaled, the text keeps its size and goes with the line's middle.
  PDObject scaled = dim;
  ScaleObject(nullptr, scaled, false, 2, 2, Pt(20, 60));
  EXPECT_NEAR(scaled.Line().first.v, -80, 1e-9);
  EXPECT_NEAR(scaled.DimTextRect().Height(), box.Height(), 1e-9);
  EXPECT_NEAR(scaled.DimTextRect().MidPt().h, 60 + 2 * (box.Height() / 2 + 2), 1e-9);

  PDDB db;
  db.AddObject(dim);
  PDObjectSpec picked;
  ASSERT_TRUE(PickObject(&db, Pt(0, 60), picked));
  EXPECT_EQ(picked->ObjectType(), kDimObj);
  PDObject copy = dim;
  EXPECT_EQ(copy.DimFlags(), dim.DimFlags());
}

}  // namespace
