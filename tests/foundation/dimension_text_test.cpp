// The points beside a dimension's text: 5 units beyond the middle of each side edge, turned with
// the text.
#include "foundation/dimension_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/sdk/dimension.h"

namespace {

using Pt = PDTPoint<double>;

// A dimension whose text rectangle is (left 10, top 20, right 50, bottom 30), middle (25, 30).
PDObject dimension(const Pt& a, const Pt& b, unsigned flags) {
  PDObject dim(kDimObj);
  dim.SetLinePts(a, b);
  dim.SetDimFlags(flags);
  dim.TextData().SetBounds(PDTRect<double>(10, 20, 50, 30), false);
  return dim;
}

TEST(DimTextMiddle, LiesBesideTheTextTurnedByTheTextAngle) {
  // The middle is v 25, h 30 and the text is 40 wide, so each side edge's middle is 20 from it and
  // each expected point 25: h 5 and 55 when the text runs across, v 0 and 50 when it is turned a
  // quarter turn, and 25·√0.5 on each axis at 45 degrees.
  const double d = 25 * std::sqrt(0.5);
  struct Case {
    const char* name;
    Pt a, b;
    unsigned flags;
    Pt left, right;
  };
  // Each reversed line expects the same points as its forward form: left and right follow the text
  // as it reads, not the order of the line's ends.
  const Case cases[] = {
      {"rightward line", {0, 0}, {0, 100}, 0, {25, 5}, {25, 55}},
      {"leftward line reads upright", {0, 100}, {0, 0}, 0, {25, 5}, {25, 55}},
      {"downward line", {0, 0}, {100, 0}, 0, {0, 30}, {50, 30}},
      {"upward line reads as downward", {100, 0}, {0, 0}, 0, {0, 30}, {50, 30}},
      {"horizontal text on a downward line",
       {0, 0},
       {100, 0},
       kDimTextHorizontal,
       {25, 5},
       {25, 55}},
      {"line at 45 degrees", {0, 0}, {100, 100}, 0, {25 - d, 30 - d}, {25 + d, 30 + d}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PDObject dim = dimension(c.a, c.b, c.flags);
    const Pt left = DimTextMiddleLeft(dim);
    const Pt right = DimTextMiddleRight(dim);
    // A tolerance rather than equality, since the 45-degree case goes through a square root.
    EXPECT_NEAR(left.v, c.left.v, 1e-9);
    EXPECT_NEAR(left.h, c.left.h, 1e-9);
    EXPECT_NEAR(right.v, c.right.v, 1e-9);
    EXPECT_NEAR(right.h, c.right.h, 1e-9);
  }
}

}  // namespace
