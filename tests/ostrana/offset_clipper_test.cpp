// The true offset beside the Clipper library's offset of the same seeded random simple polygons,
// star-shaped and rectilinear, inward and outward, round and mitred: the same pieces, every point
// of either outline on the other within a hundredth plus the flattening tolerance. And the
// offset of random open paths: nothing nearer the source than the distance, no self-crossing.
#include <gtest/gtest.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "host/sdk/host_defaults.h"
#include "tests/ostrana/offset_fixture.h"

namespace pdtest {
namespace {

// Clipper works in integers: a thousandth of a drawing unit.
constexpr double kScale = 1000;
// Pieces smaller than this are rounding, on either side.
constexpr double kLeastArea = 0.5;

double Area(const Pts& ring) {
  double area = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Pt& a = ring[i];
    const Pt& b = ring[(i + 1) % ring.size()];
    area += a.h * b.v - a.v * b.h;
  }
  return area / 2;
}

// Star-shaped: vertices at sorted random angles, random radii.
Pts Star(std::mt19937_64& random) {
  std::uniform_int_distribution<int> count(5, 24);
  std::uniform_real_distribution<double> unit(0, 1);
  const int n = count(random);
  std::vector<double> angles;
  for (int i = 0; i < n; ++i) {
    angles.push_back(2 * std::numbers::pi * unit(random));
  }
  std::sort(angles.begin(), angles.end());
  Pts points;
  for (const double a : angles) {
    const double r = 40 + 60 * unit(random);
    // On Clipper's integer grid, so that both offset the same polygon: a sharp mitre moves
    // far more than the rounding of its sides.
    points.emplace_back(std::round(r * std::cos(a) * kScale) / kScale,
                        std::round(r * std::sin(a) * kScale) / kScale);
  }
  return points;
}

// Rectilinear: a strip of columns, each with its own top and bottom, neighbours overlapping.
Pts Rectilinear(std::mt19937_64& random) {
  std::uniform_int_distribution<int> count(2, 8);
  std::uniform_int_distribution<int> level(0, 10);
  const int n = count(random);
  std::vector<int> bottom, top;
  for (int i = 0; i < n; ++i) {
    int b, t;
    do {
      b = level(random);
      t = level(random);
    } while (t <= b || (i > 0 && (b >= top.back() || bottom.back() >= t)));
    bottom.push_back(b);
    top.push_back(t);
  }
  const double w = 20;
  Pts points;
  for (size_t i = 0; i < top.size(); ++i) {
    points.emplace_back(top[i] * w, double(i) * w);
    points.emplace_back(top[i] * w, double(i + 1) * w);
  }
  for (size_t i = bottom.size(); i-- > 0;) {
    points.emplace_back(bottom[i] * w, double(i + 1) * w);
    points.emplace_back(bottom[i] * w, double(i) * w);
  }
  // Drop the points where the outline runs straight on.
  Pts ring;
  for (size_t i = 0; i < points.size(); ++i) {
    const Pt& a = points[(i + points.size() - 1) % points.size()];
    const Pt& b = points[i];
    const Pt& c = points[(i + 1) % points.size()];
    if (b != a && PDCross(a, b, c) != 0) {
      ring.push_back(b);
    }
  }
  return ring;
}

// The sharpest corner, in radians.
double SharpestCorner(const Pts& ring) {
  double sharpest = std::numbers::pi;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Pt a = ring[(i + ring.size() - 1) % ring.size()] - ring[i];
    const Pt b = ring[(i + 1) % ring.size()] - ring[i];
    sharpest = std::min(
        sharpest,
        std::acos(std::clamp((a.v * b.v + a.h * b.h) / (a.Length() * b.Length()), -1.0, 1.0)));
  }
  return sharpest;
}

// Just off the middle of the first side, outside or inside.
Pt SideOf(const Pts& ring, bool outward) {
  const Pt middle = (ring[0] + ring[1]) / 2.0;
  const Pt normal =
      Pt(ring[1].h - ring[0].h, -(ring[1].v - ring[0].v)) / ring[0].Distance(ring[1]) * 0.01;
  const Pt side = middle + normal;
  return Poly(ring, true).PolygonRef().Contains(side) == outward ? middle - normal : side;
}

std::vector<Pts> ClipperOffset(const Pts& ring, double distance, bool round, double tolerance) {
  ClipperLib::Path path;
  for (const Pt& p : ring) {
    path.emplace_back(std::llround(p.h * kScale), std::llround(p.v * kScale));
  }
  ClipperLib::ClipperOffset offset(equidistanza::kMitreLimit, tolerance * kScale);
  offset.AddPath(path, round ? ClipperLib::jtRound : ClipperLib::jtMiter,
                 ClipperLib::etClosedPolygon);
  ClipperLib::Paths solution;
  offset.Execute(solution, distance * kScale);
  std::vector<Pts> pieces;
  for (const ClipperLib::Path& p : solution) {
    Pts piece;
    for (const ClipperLib::IntPoint& q : p) {
      piece.emplace_back(double(q.Y) / kScale, double(q.X) / kScale);
    }
    if (std::abs(Area(piece)) > kLeastArea) {
      pieces.push_back(piece);
    }
  }
  return pieces;
}

TEST_F(OffsetTest, TrueOffsetMatchesClipperOnRandomPolygons) {
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> fraction(0.02, 0.3);
  const double tolerance = PDUserDefaults::PolyError();
  int compared = 0;
  for (int trial = 0; trial < 320; ++trial) {
    const bool rectilinear = trial % 2 == 0;
    const bool outward = trial % 4 < 2;
    const bool round = trial % 8 < 4;
    Pts ring = rectilinear ? Rectilinear(random) : Star(random);
    // Clipper cuts sharp mitres square at the distance, this offset at the limit: compare
    // mitres only where neither cuts.
    if (!round && SharpestCorner(ring) < 12 * std::numbers::pi / 180) {
      continue;
    }
    const PDTRect<double> bounds = Poly(ring, true).PolygonRef().Bounds();
    const double d = fraction(random) * std::max(bounds.Width(), bounds.Height());
    SCOPED_TRACE("trial " + std::to_string(trial) + (rectilinear ? " rectilinear" : " star") +
                 (outward ? " out" : " in") + (round ? " round" : " mitre") +
                 " d=" + std::to_string(d));
    equidistanza::OffsetOptions options;
    options.smooth = round;
    options.removeLoops = true;
    options.tolerance = tolerance;
    std::vector<Pts> ours;
    for (const PDObject& piece :
         CreaEquidistanza(Poly(ring, true), SideOf(ring, outward), d, options)) {
      if (std::abs(Area(PointsOf(piece))) > kLeastArea) {
        ours.push_back(PointsOf(piece));
      }
    }
    const std::vector<Pts> theirs = ClipperOffset(ring, outward ? d : -d, round, tolerance);
    ASSERT_EQ(ours.size(), theirs.size());
    // Both put arc points on the circle. Clipper rounds a join's chord count to the nearest
    // whole number, which can stretch its chords to half as long again as the tolerance allows:
    // a sag of up to 2.25 tolerances; where two flattened arcs cross at a shallow angle their
    // crossing lies a little farther in.
    const double theirSlack = 0.01 + (round ? 2.5 * tolerance : 0);
    const double ourSlack = theirSlack;
    for (const Pts& piece : ours) {
      for (const Pt& p : piece) {
        ASSERT_LE(DistanceToPieces(p, theirs, true), theirSlack) << "ours " << p;
      }
    }
    for (const Pts& piece : theirs) {
      for (const Pt& p : piece) {
        ASSERT_LE(DistanceToPieces(p, ours, true), ourSlack) << "Clipper's " << p;
      }
    }
    ++compared;
  }
  EXPECT_GT(compared, 250);
}

TEST_F(OffsetTest, OpenPathOffsetsKeepTheirDistanceAndDoNotCrossThemselves) {
  std::mt19937_64 random(99);
  std::uniform_int_distribution<int> count(3, 14);
  std::uniform_real_distribution<double> step(10, 60);
  std::uniform_real_distribution<double> turn(-2.2, 2.2);
  std::uniform_real_distribution<double> distance(2, 25);
  const double tolerance = PDUserDefaults::PolyError();
  for (int trial = 0; trial < 300; ++trial) {
    const int n = count(random);
    const Pts path = RandomPath(random, n, step, turn);
    const double d = distance(random);
    const Pt side = (path[0] + path[1]) / 2.0 + Pt(trial % 2 == 0 ? 0.01 : -0.01, 0.003);
    equidistanza::OffsetOptions options;
    options.smooth = trial % 4 < 2;
    options.removeLoops = true;
    options.tolerance = tolerance;
    SCOPED_TRACE("trial " + std::to_string(trial));
    for (const PDObject& piece : CreaEquidistanza(Poly(path), side, d, options)) {
      const Pts& r = PointsOf(piece);
      EXPECT_FALSE(piece.Closed());
      for (size_t i = 0; i + 1 < r.size(); ++i) {
        ASSERT_GE(DistanceToOutline(r[i], path, false), d - tolerance) << r[i];
        ASSERT_GE(DistanceToOutline((r[i] + r[i + 1]) / 2.0, path, false), d - tolerance);
        for (size_t j = i + 2; j + 1 < r.size(); ++j) {
          ASSERT_FALSE(ProperlyCross(r[i], r[i + 1], r[j], r[j + 1])) << i << " " << j;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pdtest
