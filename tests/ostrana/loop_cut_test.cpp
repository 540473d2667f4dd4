// Loop removal found through the segment index gives what the plain scan of every later segment
// gives, on thousands of random outlines, open and closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "ostrana/offset/loop_cut.h"
#include "tests/ostrana/offset_fixture.h"

namespace pdtest {
namespace {

// The walk as written: for segment c, every later segment from the last down, erasing in place.
Pts PlainScan(Pts p, bool ring) {
  // Fewer than four points make at most two segments, and those share a point, so there is nothing
  // to cut.
  if (p.size() < 4) {
    return p;
  }
  size_t last = p.size() - 1;
  size_t c = 0;
  // a is the start of the segment being tested. After a cut it keeps its old value, so the next
  // segment runs from that same start rather than from the crossing, and fromStart carries over as
  // well.
  Pt a = p[0];
  bool cut = false;
  bool fromStart = true;
  do {
    if (!cut) {
      a = p[c];
      fromStart = c == 0;
    }
    const Pt b = p[c + 1];
    cut = false;
    // On a ring the last point repeats the first, so a segment starting at point 0 touches the
    // last segment there, and that segment is skipped. With 10 points (last 9) and c 0, top is 8,
    // and segments up to p[7]-p[8] are tested.
    size_t top = ring && fromStart ? last - 1 : last;
    if (ring) {
      // A ring is searched only about half way round from c. With last 9 and c 0, top is min(8, 0
      // + 4 + 1) = 5, so j runs 5, 4, 3.
      top = std::min(top, c + last / 2 + 1);
    }
    // Since j stays at c + 3 or more, the nearest segment tested is p[c+2]-p[c+3], one past the
    // neighbour that shares b. Walking j downward means the crossing farthest along is taken
    // first, which drops the largest loop.
    for (size_t j = top; j >= c + 3 && top >= c + 3; --j) {
      Pt x;
      if (LineSegsIntersect(a, b, p[j - 1], p[j], x)) {
        // This keeps p[j-1] and overwrites it with the crossing. With c 0 and j 5, old p[1]..p[3]
        // go, old p[4] becomes p[1] = x, and old p[5] becomes p[2].
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(c + 1),
                p.begin() + static_cast<std::ptrdiff_t>(j - 1));
        p[c + 1] = x;
        cut = true;
        break;
      }
    }
    // Erasing shrinks the outline, so the loop bound is taken again from the new size.
    last = p.size() - 1;
    ++c;
  } while (c < last);
  return p;
}

// Random walks (many crossings), and random stars and wobbly circles (few, as offsets have).
Pts RandomOutline(std::mt19937_64& random, bool ring) {
  // With n as low as 2, some open outlines are too short to cut at all. Rings gain one closing
  // point.
  std::uniform_int_distribution<int> kindOf(0, 2);
  std::uniform_int_distribution<int> countOf(2, 60);
  std::uniform_real_distribution<double> unit(0, 1);
  const int kind = kindOf(random);
  const int n = countOf(random);
  Pts points;
  Pt at(0, 0);
  for (int i = 0; i < n; ++i) {
    const double angle = 2 * std::numbers::pi * i / n;
    switch (kind) {
      case 0:
        // Whole-number points on a 21 by 21 grid give repeated points and exactly collinear or
        // touching segments.
        at = Pt(std::round(unit(random) * 20), std::round(unit(random) * 20));
        break;
      case 1:
        at = at + Pt(unit(random) * 10 - 5, unit(random) * 10 - 5);
        break;
      default: {
        // Even vertices reach radius 50 to 120 and odd ones 50 to 80, so the shape is a jagged
        // star around the origin.
        const double r = 50 + (i % 2 == 0 ? 40 : 0) * unit(random) + 30 * unit(random);
        at = Pt(r * std::sin(angle), r * std::cos(angle));
      }
    }
    points.push_back(at);
  }
  if (ring) {
    points.push_back(points.front());
  }
  return points;
}

TEST(LoopCutTest, IndexFindsTheSameCutsAsThePlainScan) {
  std::mt19937_64 random(2026);
  // Even trials are open and odd ones are rings. The fixed seed makes a failing trial number
  // repeat.
  for (int trial = 0; trial < 4000; ++trial) {
    const bool ring = trial % 2 == 1;
    const Pts points = RandomOutline(random, ring);
    ASSERT_EQ(equidistanza::CutLoops(points, ring), PlainScan(points, ring))
        << "trial " << trial << (ring ? " ring" : " open");
  }
}

TEST_F(OffsetTest, IndexFindsTheSameCutsOnRandomOffsets) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> distance(1, 15);
  for (const bool smooth : {false, true}) {
    Use({.smooth = smooth});
    for (int trial = 0; trial < 300; ++trial) {
      const bool closed = trial % 2 == 0;
      const Pts source = RandomOutline(random, closed);
      // The side is a point just off the first source point, and the offset is built toward it.
      const Pt side(source[0].v + 1, source[0].h + 2);
      const PDObject offset = CreaEquidistanza(Poly(source, closed), side, distance(random));
      Pts unrolled = PointsOf(offset);
      // An offset that comes out with no points has nothing to compare.
      if (unrolled.empty()) {
        continue;
      }
      // This gives the closed offset the same form as RandomOutline's rings, with the last point
      // equal to the first.
      if (closed && unrolled.back() != unrolled.front()) {
        unrolled.push_back(unrolled.front());
      }
      ASSERT_EQ(equidistanza::CutLoops(unrolled, closed), PlainScan(unrolled, closed))
          << "trial " << trial;
    }
  }
}

}  // namespace
}  // namespace pdtest
