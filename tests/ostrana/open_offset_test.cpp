// The true offset of open paths: a table of small paths with the pieces they must give, and
// seeded random polylines whose offset must hold every stretch of the raw one-sided offset that
// keeps the distance, nothing nearer, and no crossing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "host/sdk/host_defaults.h"
#include "tests/ostrana/offset_fixture.h"

namespace pdtest {
namespace {

std::vector<Pts> OffsetPieces(const Pts& path, const Pt& side, double distance, bool smooth) {
  equidistanza::OffsetOptions options;
  options.smooth = smooth;
  options.removeLoops = true;
  options.tolerance = PDUserDefaults::PolyError();
  std::vector<Pts> pieces;
  for (const PDObject& piece : CreaEquidistanza(Poly(path), side, distance, options)) {
    EXPECT_FALSE(piece.Closed());
    pieces.push_back(PointsOf(piece));
  }
  return pieces;
}

// A piece as it must come out, in the path's direction: all its points, or only its ends where a
// rounded corner's chords lie between them.
struct Piece {
  Pts points;
  bool endsOnly = false;
};

struct Case {
  const char* name;
  Pts path;
  Pt side;  // the mouse: which side of the first segment
  double distance;
  std::vector<Piece> mitred;
  std::vector<Piece> rounded;
};

std::vector<Case> Cases() {
  const double cut = 200 - std::sqrt(40.0 * 40 - 10 * 10);
  const Piece l{XY({100, 140, cut, 140})};
  const Piece turn{
      XY({95.38567334653449, 119.46042110374587, 165.22327820510245, 136.01985318361253})};
  const std::vector<Piece> hook = {
      {XY({0, 20, 150 - std::sqrt(300.0), 20})},
      {XY({150 + std::sqrt(300.0), 20, 280, 20, 280, 40, 170, 40, 170, 30})}};
  return {
      {"an L whose return is shorter than the distance, on its inner side: the first segment's "
       "copy up to the return's end circle",
       XY({100, 100, 200, 100, 200, 130}),
       XY({150, 101})[0],
       40,
       {l},
       {l}},
      {"a path turning past a segment as long as the distance, on the side it turns to",
       XY({100, 100, 197, 123, 185, 139}),
       XY({148.4, 112})[0],
       20,
       {turn},
       {turn}},
      {"a step shorter than the distance: the offset steps at the corner's mitre or arc",
       XY({0, 0, 100, 0, 100, 10, 200, 10}),
       XY({50, 1})[0],
       30,
       {{XY({0, 30, 70, 30, 70, 40, 200, 40})}},
       {{XY({0, 30, 200, 40}), true}}},
      {"a Z whose middle stroke is lost on its inner side: the last corner's join and the last "
       "bar",
       XY({0, 0, 100, 0, 20, 30, 120, 30}),
       XY({50, 1})[0],
       20,
       {{XY({-6.959866027053241, 18.749940396851137, -90.29335830211689, 50, 120, 50})}},
       {{XY({0, 20, 120, 50}), true}}},
      {"a U whose return turns back toward its start: its end circle splits the offset in two",
       XY({0, 0, 300, 0, 300, 60, 150, 60, 150, 30}), XY({100, 1})[0], 20, hook, hook},
  };
}

TEST_F(OffsetTest, OpenPathsGiveTheirPieces) {
  const double tolerance = PDUserDefaults::PolyError();
  for (const Case& c : Cases()) {
    for (const bool smooth : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (smooth ? ", round" : ", mitred"));
      const std::vector<Pts> pieces = OffsetPieces(c.path, c.side, c.distance, smooth);
      const std::vector<Piece>& expected = smooth ? c.rounded : c.mitred;
      ASSERT_EQ(pieces.size(), expected.size());
      for (size_t i = 0; i < pieces.size(); ++i) {
        const Pts& actual = pieces[i];
        const Pts& want = expected[i].points;
        ASSERT_GE(actual.size(), 2u);
        EXPECT_LE(actual.front().Distance(want.front()), 1e-9) << actual.front();
        EXPECT_LE(actual.back().Distance(want.back()), 1e-9) << actual.back();
        if (!expected[i].endsOnly) {
          ASSERT_EQ(actual.size(), want.size());
          for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_LE(actual[k].Distance(want[k]), 1e-9) << k << ": " << actual[k];
          }
        }
        for (const Pt& p : actual) {
          EXPECT_GE(DistanceToOutline(p, c.path, false), c.distance - tolerance) << p;
        }
      }
    }
  }
}

double Cross(const Pt& a, const Pt& b) {
  return a.h * b.v - a.v * b.h;
}

double Dot(const Pt& a, const Pt& b) {
  return a.h * b.h + a.v * b.v;
}

// A quarter turn of `u` toward the side whose cross product with it is positive.
Pt Quarter(const Pt& u) {
  return Pt(u.h, -u.v);
}

// `p` lies inside the convex polygon farther than `margin` from each of its sides.
bool InsideConvex(const Pt& p, const Pts& polygon, double margin) {
  double area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  }
  const double sense = area > 0 ? 1 : -1;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Pt& a = polygon[i];
    const Pt edge = polygon[(i + 1) % polygon.size()] - a;
    if (!(sense * Cross(edge, p - a) > margin * edge.Length())) {
      return false;
    }
  }
  return true;
}

void SampleAlong(const Pts& polyline, int perEdge, Pts& samples) {
  for (size_t i = 0; i + 1 < polyline.size(); ++i) {
    for (int k = 0; k <= perEdge; ++k) {
      samples.push_back(polyline[i] + (polyline[i + 1] - polyline[i]) * (double(k) / perEdge));
    }
  }
}

// The one-sided offset as it is drawn before anything is removed, sampled densely: every segment
// moved by the distance to the side of `sign` (+1: the side a quarter turn anticlockwise in h, v
// from each segment's direction), and at each corner that turns away from that side the exact
// arc, or the mitre cut square at the limit, joining the moved segments. The mitres are kept
// too: a sharp corner stands for the distance over the whole of its mitre.
void RawOffset(const Pts& path, double d, double sign, bool smooth, Pts& samples,
               std::vector<Pts>& mitres) {
  constexpr int kPerEdge = 32;
  const auto unit = [](const Pt& a, const Pt& b) { return (b - a) / a.Distance(b); };
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Pt n = Quarter(unit(path[i], path[i + 1])) * sign;
    SampleAlong({path[i] + n * d, path[i + 1] + n * d}, kPerEdge, samples);
  }
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    const Pt& vertex = path[i];
    const Pt u1 = unit(path[i - 1], vertex);
    const Pt u2 = unit(vertex, path[i + 1]);
    const double turn = Cross(u1, u2);
    if (!(sign * turn < -1e-9)) {
      continue;  // an inner corner, or straight on
    }
    const Pt n1 = Quarter(u1) * sign;
    const Pt n2 = Quarter(u2) * sign;
    if (smooth) {
      const double a1 = std::atan2(n1.v, n1.h);
      const double sweep = std::atan2(Cross(n1, n2), Dot(n1, n2));
      for (int k = 0; k <= kPerEdge; ++k) {
        const double a = a1 + sweep * k / kPerEdge;
        samples.push_back(vertex + Pt(std::sin(a), std::cos(a)) * d);
      }
      continue;
    }
    const Pt end = vertex + n1 * d;
    const Pt start = vertex + n2 * d;
    const Pt mitre = vertex + (n1 + n2) * (d / (1 + Dot(n1, n2)));
    const double limit = equidistanza::kMitreLimit * d;
    Pts tip = {end, mitre, start};
    if (mitre.Distance(vertex) > limit) {
      const Pt bisector = (n1 + n2) / (n1 + n2).Length();
      const double t1 = (limit - Dot(end - vertex, bisector)) / Dot(u1, bisector);
      const double t2 = (Dot(start - vertex, bisector) - limit) / Dot(u2, bisector);
      tip = {end, end + u1 * t1, start - u2 * t2, start};
    }
    SampleAlong(tip, kPerEdge, samples);
    tip.insert(tip.begin(), vertex);
    mitres.push_back(tip);
  }
}

// Random polylines of 3 to 25 vertices, turning up to 150 degrees at each, offset by up to
// their own size, both joins: what keeps the distance is all there, nothing nearer is, and no
// two stretches of the result cross.
TEST_F(OffsetTest, OpenPathOffsetsHoldEveryStretchThatKeepsTheDistance) {
  std::mt19937_64 random(36);
  std::uniform_int_distribution<int> count(3, 25);
  std::uniform_real_distribution<double> step(20, 100);
  std::uniform_real_distribution<double> turn(-2.6, 2.6);
  std::uniform_real_distribution<double> unit(0, 1);
  const double tolerance = PDUserDefaults::PolyError();
  int kept = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int n = count(random);
    const Pts path = RandomPath(random, n, step, turn);
    const PDTRect<double> bounds = Poly(path).PolygonRef().Bounds();
    const double d = 1 + unit(random) * std::max(bounds.Width(), bounds.Height());
    const bool smooth = trial % 2 == 0;
    const Pt u = (path[1] - path[0]) / path[0].Distance(path[1]);
    const Pt side = (path[0] + path[1]) / 2.0 + Quarter(u) * (trial % 4 < 2 ? 0.01 : -0.01);
    // The side is the mouse's side of the segment nearest it, which a path crossing itself may
    // make another than the first.
    size_t nearest = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      if (PDTLine<double>(path[i], path[i + 1]).DistanceTo(side) <
          PDTLine<double>(path[nearest], path[nearest + 1]).DistanceTo(side)) {
        nearest = i;
      }
    }
    const double sign = Cross(path[nearest + 1] - path[nearest], side - path[nearest]) > 0 ? 1 : -1;
    SCOPED_TRACE("trial " + std::to_string(trial) + (smooth ? " round" : " mitred") +
                 " d=" + std::to_string(d));
    const std::vector<Pts> pieces = OffsetPieces(path, side, d, smooth);
    Pts samples;
    std::vector<Pts> mitres;
    RawOffset(path, d, sign, smooth, samples, mitres);
    // Where the raw offset leaves the source's nearness at a shallow angle, its flattened arcs
    // leave it farther on than the arcs would: what clears the distance by the flattening
    // tolerance is all there.
    const double hair = 1e-9 * std::max(d, 100.0);
    const double clear = smooth ? tolerance : hair;
    for (const Pt& p : samples) {
      if (DistanceToOutline(p, path, false) < d + clear ||
          std::any_of(mitres.begin(), mitres.end(),
                      [&](const Pts& mitre) { return InsideConvex(p, mitre, hair); })) {
        continue;
      }
      ASSERT_LE(DistanceToPieces(p, pieces, false), tolerance) << "missing " << p;
      ++kept;
    }
    std::vector<std::pair<Pt, Pt>> segments;
    for (const Pts& piece : pieces) {
      for (size_t i = 0; i + 1 < piece.size(); ++i) {
        for (const Pt& p : {piece[i], (piece[i] + piece[i + 1]) / 2.0, piece[i + 1]}) {
          ASSERT_GE(DistanceToOutline(p, path, false), d - tolerance - hair) << "extra " << p;
        }
        segments.emplace_back(piece[i], piece[i + 1]);
      }
    }
    for (size_t i = 0; i < segments.size(); ++i) {
      for (size_t j = i + 1; j < segments.size(); ++j) {
        ASSERT_FALSE(ProperlyCross(segments[i].first, segments[i].second, segments[j].first,
                                   segments[j].second))
            << segments[i].first << " " << segments[j].first;
      }
    }
  }
  EXPECT_GT(kept, 10000);
}

}  // namespace
}  // namespace pdtest
