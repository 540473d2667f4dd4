// Offset tests' shared ground: settings in a scratch defaults home, the Ostrana bundle registered
// for the sound cues, polygons from point tables and distances to a source outline.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "host/kit/bundle.h"
#include "host/kit/sound.h"
#include "host/sdk/object.h"
#include "ostrana/offset/equidistanza.h"
#include "ostrana/settings.h"
#include "tests/support/defaults_home.h"

namespace pdtest {

using Pt = PDTPoint<double>;
using Pts = std::vector<Pt>;

// The three switches of the offset, set before each case.
struct OffsetSwitches {
  bool smooth = false;
  bool removeLoops = false;
  bool convert = false;
};

class OffsetTest : public testing::Test {
 protected:
  void SetUp() override {
    // The error cue is looked up in the plug-in's bundle, as the host registers it at load.
    static kit::Bundle* bundle = kit::Bundle::load(PD_BUNDLES_DIR "/Ostrana.bundle");
    ASSERT_NE(bundle, nullptr);
    Use(OffsetSwitches{});
  }

  static void Use(const OffsetSwitches& s) {
    SetSmussa(s.smooth);
    SetDeleteIntersezioni(s.removeLoops);
    SetConvertiInPoligoni(s.convert);
  }

  DefaultsHome home_;
};

// Points as the session scripts write them: x (h) then y (v).
inline Pts XY(std::initializer_list<double> xy) {
  Pts points;
  for (auto it = xy.begin(); it != xy.end(); it += 2) {
    points.emplace_back(*(it + 1), *it);
  }
  return points;
}

inline PDObject Poly(const Pts& points, bool closed = false) {
  PDObject polygon(kPolyObj);
  PDPolygonRef list;
  list->Points() = points;
  polygon.SetPolygonRef(list);
  polygon.SetClosed(closed);
  return polygon;
}

inline const Pts& PointsOf(const PDObject& polygon) {
  return polygon.PolygonRef()->Points();
}

// Distance from p to the outline through `points` (closing segment included when closed).
inline double DistanceToOutline(const Pt& p, const Pts& points, bool closed) {
  double best = std::numeric_limits<double>::infinity();
  if (points.size() == 1) {
    return p.Distance(points[0]);
  }
  const size_t segments = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    best =
        std::min(best, PDTLine<double>(points[i], points[(i + 1) % points.size()]).DistanceTo(p));
  }
  return best;
}

// A path of `n` points from the origin, each a `step` on from the last at a `turn` from the
// heading before it.
inline Pts RandomPath(std::mt19937_64& random, int n, std::uniform_real_distribution<double>& step,
                      std::uniform_real_distribution<double>& turn) {
  Pts path = {Pt(0, 0)};
  double heading = 0;
  for (int i = 1; i < n; ++i) {
    heading += turn(random);
    const double length = step(random);
    path.push_back(path.back() + Pt(length * std::sin(heading), length * std::cos(heading)));
  }
  return path;
}

// Distance from p to the nearest of `pieces`, each an outline as DistanceToOutline takes it.
inline double DistanceToPieces(const Pt& p, const std::vector<Pts>& pieces, bool closed) {
  double best = std::numeric_limits<double>::infinity();
  for (const Pts& piece : pieces) {
    best = std::min(best, DistanceToOutline(p, piece, closed));
  }
  return best;
}

// The segments a-b and c-d cross at a point inside both.
inline bool ProperlyCross(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
  const double o1 = PDCross(a, b, c);
  const double o2 = PDCross(a, b, d);
  const double o3 = PDCross(c, d, a);
  const double o4 = PDCross(c, d, b);
  return ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0));
}

// How many error cues were played.
inline int ErrorCues(const kit::AudioCapture& audio) {
  int count = 0;
  for (const kit::PlayedSound& s : audio.played()) {
    count += s.name == "Error Sound" ? 1 : 0;
  }
  return count;
}

}  // namespace pdtest
