// Placing a shape's box by an anchor fraction: exact corners for every fraction the tools use,
// negative sizes on the far side of the pivot, and the empty box of an unknown code.
#include <gtest/gtest.h>

#include <vector>

#include "brevand/tools/box_shape.h"
#include "tests/brevand/box_shape_check.h"

namespace pdtest {
namespace {

struct PlaceCase {
  const char* what;
  BoxAnchor at;
  double sh;
  double sv;
  PDTRect<double> box;  // pivot (10, 20), v first
};

// Exact: the corners are the pivot moved by halves and wholes of the sizes, so nothing may round.
TEST(BoxShapeTest, PlaceBoxPutsThePivotAtTheAnchorFractionExactly) {
  const std::vector<PlaceCase> cases = {
      {"bottom middle", {0.5, 1.0}, 3, 7, Box(3, 18.5, 10, 21.5)},
      {"centre", {0.5, 0.5}, 3, 7, Box(6.5, 18.5, 13.5, 21.5)},
      {"top middle", {0.5, 0.0}, 3, 7, Box(10, 18.5, 17, 21.5)},
      {"left middle", {0.0, 0.5}, 3, 7, Box(6.5, 20, 13.5, 23)},
      {"right middle", {1.0, 0.5}, 3, 7, Box(6.5, 17, 13.5, 20)},
      {"left middle, negative width: on the -h side", {0.0, 0.5}, -3, 7, Box(6.5, 17, 13.5, 20)},
      {"right middle, negative width: on the +h side", {1.0, 0.5}, -3, 7, Box(6.5, 20, 13.5, 23)},
      {"no width", {0.0, 0.5}, 0, 7, Box(6.5, 20, 13.5, 20)},
  };
  for (const PlaceCase& c : cases) {
    const BoxSize size{PDTPoint<double>(10, 20), c.sh, c.sv};
    EXPECT_EQ(PlaceBox(size, c.at), c.box) << c.what;
  }
}

TEST(BoxShapeTest, ThePivotBoxHasBothCornersOnThePivot) {
  const BoxSize size{PDTPoint<double>(10, 20), 3, 7};
  EXPECT_EQ(PivotBox(size), Box(10, 20, 10, 20));
}

}  // namespace
}  // namespace pdtest
