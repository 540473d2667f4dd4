// Invariants of the offset of convex polygons, with and without collinear points: every vertex at
// the distance from the source, on the chosen side, finite.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "host/sdk/host_defaults.h"
#include "tests/ostrana/offset_fixture.h"

namespace pdtest {
namespace {

struct ConvexCase {
  const char* name;
  Pts points;  // convex, first point not repeated
};

Pts Regular(int n, double radius, double turn = 0) {
  Pts points;
  for (int i = 0; i < n; ++i) {
    const double a = turn + 2 * std::numbers::pi * i / n;
    points.emplace_back(radius * std::sin(a), radius * std::cos(a));
  }
  return points;
}

// The same outline with the middle of every side added: collinear triples everywhere.
Pts WithMidpoints(const Pts& points) {
  Pts out;
  for (size_t i = 0; i < points.size(); ++i) {
    out.push_back(points[i]);
    out.push_back((points[i] + points[(i + 1) % points.size()]) / 2.0);
  }
  return out;
}

Pts Reversed(Pts points) {
  return Pts(points.rbegin(), points.rend());
}

std::vector<ConvexCase> Cases() {
  const ConvexCase base[] = {
      {"triangle", {Pt(0, 0), Pt(0, 120), Pt(90, 40)}},
      {"square", {Pt(0, 0), Pt(0, 100), Pt(100, 100), Pt(100, 0)}},
      {"thin rectangle", {Pt(0, 0), Pt(0, 300), Pt(40, 300), Pt(40, 0)}},
      {"hexagon", Regular(6, 80, 0.1)},
      {"40-gon", Regular(40, 120)},
      {"sliver", {Pt(0, 0), Pt(-2, 200), Pt(60, 210), Pt(70, 5)}},
  };
  std::vector<ConvexCase> cases;
  for (const ConvexCase& c : base) {
    cases.push_back(c);
    cases.push_back({c.name, WithMidpoints(c.points)});
    cases.push_back({c.name, Reversed(c.points)});
    cases.push_back({c.name, Reversed(WithMidpoints(c.points))});
  }
  return cases;
}

// The largest distance that fits inside: from the centroid to the closest side.
double Inradius(const Pts& points) {
  Pt centre;
  for (const Pt& p : points) {
    centre += p;
  }
  centre = centre / double(points.size());
  return DistanceToOutline(centre, points, true);
}

// Just off the middle of the first side, outside or inside.
Pt SideOfFirstSide(const Pts& points, bool outward) {
  const Pt middle = (points[0] + points[1]) / 2.0;
  const Pt normal =
      Pt(points[1].h - points[0].h, -(points[1].v - points[0].v)) / points[0].Distance(points[1]);
  const Pt side = middle + normal * 0.25;
  return Poly(points, true).PolygonRef().Contains(side) == outward ? middle - normal * 0.25 : side;
}

TEST_F(OffsetTest, ConvexOffsetsKeepTheirDistanceAndSide) {
  for (const bool smooth : {false, true}) {
    for (const bool removeLoops : {false, true}) {
      Use({.smooth = smooth, .removeLoops = removeLoops});
      for (const ConvexCase& c : Cases()) {
        const PDObject source = Poly(c.points, true);
        for (const double d : {0.5, 7.0, 30.0}) {
          for (const bool outward : {true, false}) {
            if (!outward && d >= Inradius(c.points) * 0.9) {
              continue;
            }
            SCOPED_TRACE(std::string(c.name) + " n=" + std::to_string(c.points.size()) +
                         " d=" + std::to_string(d) + (outward ? " out" : " in") +
                         (smooth ? " smooth" : "") + (removeLoops ? " loops" : ""));
            const PDObject r = CreaEquidistanza(source, SideOfFirstSide(c.points, outward), d);
            ASSERT_GE(PointsOf(r).size(), 3u);
            EXPECT_TRUE(r.Closed());
            const double slack = smooth && outward ? 4 * PDUserDefaults::PolyError() : 1e-9;
            for (const Pt& p : PointsOf(r)) {
              ASSERT_TRUE(std::isfinite(p.v) && std::isfinite(p.h)) << p;
              EXPECT_GE(DistanceToOutline(p, c.points, true), d - slack) << p;
              EXPECT_EQ(source.PolygonRef().Contains(p), !outward) << p;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace pdtest
