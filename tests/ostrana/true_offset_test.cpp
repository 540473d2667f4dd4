// The true offset with loop removal on: a table of small sources whose offsets the earlier loop
// cut got wrong, each with the outline it must give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "host/sdk/host_defaults.h"
#include "tests/ostrana/offset_fixture.h"

namespace pdtest {
namespace {

// The ring without its repeated closing point.
Pts Ring(Pts points) {
  if (points.size() > 1 && points.back() == points.front()) {
    points.pop_back();
  }
  return points;
}

// True when `actual` runs through the points of `expected` (a ring, in either direction, from
// any start), each within `tolerance`.
bool SameRing(const Pts& actual, const Pts& expected, double tolerance) {
  const Pts a = Ring(actual);
  if (a.size() != expected.size()) {
    return false;
  }
  const size_t n = a.size();
  for (size_t start = 0; start < n; ++start) {
    for (const int step : {1, -1}) {
      bool same = true;
      for (size_t k = 0; k < n && same; ++k) {
        const size_t i = (start + n + static_cast<size_t>(step) * k % n) % n;
        same = a[i].Distance(expected[k]) <= tolerance;
      }
      if (same) {
        return true;
      }
    }
  }
  return false;
}

struct Case {
  const char* name;
  Pts source;
  bool closed;
  Pt side;  // the mouse: which side of the closest segment
  double distance;
  bool smooth;
  std::vector<Pts> expected;  // each piece's points (rings for closed sources)
  double tolerance;
};

std::vector<Case> Cases() {
  return {
      {"L-shaped room inward: its body, not the turned-over arm",
       XY({400, 0, 520, 0, 520, 80, 440, 80, 440, 120, 400, 120}),
       true,
       XY({460, 5})[0],
       30,
       false,
       {XY({430, 30, 490, 30, 490, 50, 430, 50})},
       1e-9},
      {"quadrilateral inward: the inner triangle",
       XY({10, 150, 40, 10, 50, 5, 340, 50}),
       true,
       XY({190, 29})[0],
       35,
       false,
       {XY({182.9, 61, 56.7, 99.3, 68.7, 43.3})},
       0.1},
      {"rectangle with a 4-unit slit inward: the rectangle above the slit",
       XY({250, 100, 450, 100, 450, 176, 280, 176, 280, 180, 450, 180, 450, 240, 250, 240}),
       true,
       XY({350, 105})[0],
       30,
       false,
       {XY({280, 130, 420, 130, 420, 146, 280, 146})},
       1e-9},
      {"open V on its inner side, smoothing on: the two tips up to their crossing",
       XY({0, 0, 50, 100, 100, 0}),
       false,
       XY({50, 60})[0],
       45,
       true,
       {{}},
       0},
      {"open V with short arms on its inner side: nothing",
       XY({25, 50, 50, 100, 75, 50}),
       false,
       XY({50, 80})[0],
       45,
       true,
       {},
       0},
      {"square drawn as a polygon inward past its middle: nothing",
       XY({0, 0, 100, 0, 100, 100, 0, 100}),
       true,
       XY({50, 5})[0],
       60,
       false,
       {},
       0},
      {"triangle inward past its inradius: nothing",
       XY({0, 0, 120, 0, 60, 90}),
       true,
       XY({60, 5})[0],
       40,
       true,
       {},
       0},
      {"square with a hair-thin spike inward, mitred: the square alone, nothing past the tip",
       XY({0, 0, 100, 0, 100, 100, 50, 100, 50, 160, 50, 100, 0, 100}),
       true,
       XY({50, 5})[0],
       10,
       false,
       {XY({10, 10, 90, 10, 90, 90, 10, 90})},
       1e-9},
      {"dumbbell inward: two rooms, the corridor gone",
       XY({0,   0,   100, 0,   100, 40, 200, 40, 200, 0,   300, 0,
           300, 100, 200, 100, 200, 60, 100, 60, 100, 100, 0,   100}),
       true,
       XY({50, 5})[0],
       15,
       false,
       {XY({15, 15, 85, 15, 85, 85, 15, 85}), XY({215, 15, 285, 15, 285, 85, 215, 85})},
       1e-9},
      {"U whose mouth closes outward: the outline and the closed-off hole",
       XY({0,  0,  45, 0,  45, 20, 20,  20, 20,  80,  80, 80,
           80, 20, 55, 20, 55, 0,  100, 0,  100, 100, 0,  100}),
       true,
       XY({30, -5})[0],
       10,
       false,
       {XY({-10, -10, 110, -10, 110, 110, -10, 110}), XY({30, 30, 70, 30, 70, 70, 30, 70})},
       1e-9},
  };
}

TEST_F(OffsetTest, TrueOffsetTable) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    equidistanza::OffsetOptions options;
    options.smooth = c.smooth;
    options.removeLoops = true;
    options.tolerance = PDUserDefaults::PolyError();
    const std::vector<PDObject> pieces =
        CreaEquidistanza(Poly(c.source, c.closed), c.side, c.distance, options);
    ASSERT_EQ(pieces.size(), c.expected.size());
    for (const PDObject& piece : pieces) {
      EXPECT_EQ(piece.Closed(), c.closed);
      for (const Pt& p : PointsOf(piece)) {
        EXPECT_GE(DistanceToOutline(p, c.source, c.closed), c.distance - 1e-9) << p;
      }
    }
    if (!c.closed) {
      continue;
    }
    for (const Pts& expected : c.expected) {
      const bool found = std::any_of(pieces.begin(), pieces.end(), [&](const PDObject& piece) {
        return SameRing(PointsOf(piece), expected, c.tolerance);
      });
      EXPECT_TRUE(found) << "missing piece starting " << expected[0];
    }
  }
}

TEST_F(OffsetTest, OpenVKeepsItsTipsUpToTheirCrossing) {
  equidistanza::OffsetOptions options;
  options.smooth = true;
  options.removeLoops = true;
  const Pts v = XY({0, 0, 50, 100, 100, 0});
  const std::vector<PDObject> pieces = CreaEquidistanza(Poly(v), XY({50, 60})[0], 45, options);
  ASSERT_EQ(pieces.size(), 1u);
  const Pts& r = PointsOf(pieces[0]);
  ASSERT_EQ(r.size(), 3u);
  // The arms moved by 45 cross on the V's axis, 45 / sin(atan(1/2)) from the apex.
  EXPECT_NEAR(r[1].h, 50, 1e-9);
  EXPECT_NEAR(r[1].v, 100 - 45 * std::sqrt(5.0), 1e-9);
  EXPECT_NEAR(std::min(r[0].h, r[2].h), 45 * 2 / std::sqrt(5.0), 1e-9);
}

// Pins: the mitre of a sliver's corner landed millions of units away.
TEST_F(OffsetTest, SliverMitresAreCutAtTheLimit) {
  const Pts sliver = XY({0, 0, 200, 0, 100, 0.001});
  for (const bool removeLoops : {false, true}) {
    Use({.removeLoops = removeLoops});
    const Pts r = PointsOf(CreaEquidistanza(Poly(sliver, true), XY({100, -5})[0], 20));
    ASSERT_GE(r.size(), 4u);
    // The cut runs square to the corner's bisector at the limit, its ends on the moved sides.
    const double farthest = std::hypot(20 * equidistanza::kMitreLimit, 20);
    for (const Pt& p : r) {
      EXPECT_LE(DistanceToOutline(p, sliver, true), farthest + 1e-6) << p;
      EXPECT_GE(DistanceToOutline(p, sliver, true), 20 - 1e-9) << p;
    }
  }
}

// Every corner of 10 degrees or more keeps its exact mitre.
TEST_F(OffsetTest, CornersOfTenDegreesKeepTheirMitre) {
  const double half = 5.001 * std::numbers::pi / 180;
  const Pts wedge = {Pt(0, 0), Pt(100 * std::sin(half), 100 * std::cos(half)),
                     Pt(-100 * std::sin(half), 100 * std::cos(half))};
  for (const bool removeLoops : {false, true}) {
    Use({.removeLoops = removeLoops});
    const Pts r = PointsOf(CreaEquidistanza(Poly(wedge, true), Pt(0, -300), 2));
    const double farthest =
        std::max_element(r.begin(), r.end(), [](const Pt& a, const Pt& b) { return a.h > b.h; })->h;
    EXPECT_NEAR(-farthest, 2 / std::sin(half), 1e-6);
  }
}

// A distance far below the drawing's rounding still grows the square, and one whose offset
// leaves the range of numbers gives nothing rather than failing: no distance throws, and every
// point given is finite.
TEST_F(OffsetTest, ExtremeDistancesNeitherFailNorLeaveTheNumbers) {
  const Pts square = XY({0, 0, 100, 0, 100, 100, 0, 100});
  const Pts zigzag = XY({0, 0, 10, 50, 20, 0, 30, 50});
  for (const double distance : {1e-320, 1e-12, 1e12, 1e300, 1e308}) {
    for (const int variant : {0, 1, 2, 3, 4, 5, 6, 7}) {
      equidistanza::OffsetOptions options;
      options.smooth = (variant & 1) != 0;
      options.removeLoops = (variant & 2) != 0;
      const bool closed = (variant & 4) != 0;
      std::ostringstream name;
      name << distance << (options.smooth ? " round" : " mitre")
           << (options.removeLoops ? ", loops removed, " : ", ") << (closed ? "closed" : "open");
      SCOPED_TRACE(name.str());
      std::vector<PDObject> pieces;
      ASSERT_NO_THROW(pieces = CreaEquidistanza(Poly(closed ? square : zigzag, closed),
                                                XY({-5, 50})[0], distance, options));
      for (const PDObject& piece : pieces) {
        for (const Pt& p : PointsOf(piece)) {
          ASSERT_TRUE(std::isfinite(p.h) && std::isfinite(p.v)) << p;
        }
      }
      if (closed && distance == 1e-12) {
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_TRUE(SameRing(PointsOf(pieces[0]), square, 1e-9));
      }
    }
  }
}

}  // namespace
}  // namespace pdtest
