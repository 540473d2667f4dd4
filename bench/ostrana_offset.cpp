// The true offset of closed polygons of 100 to 10,000 vertices beside the classic Clipper
// library's offset of the same polygons, the same outlines left open, the tool's tracking call,
// and a whole run of the tool on a building outline.
#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "bench/support/scratch_folder.h"
#include "host/kit/bundle.h"
#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/host_side/tool_driver.h"
#include "host/sdk/object.h"
#include "ostrana/offset/equidistanza.h"
#include "ostrana/offset/equidistanza_delegate.h"
#include "ostrana/settings.h"
#include "ostrana/shared_distances.h"

namespace {

using Pt = PDTPoint<double>;

constexpr double kRadius = 1000;
constexpr double kDistance = 5;
// Clipper works in integers: a thousandth of a drawing unit.
constexpr double kClipperScale = 1000;

// A star of n / 2 points, radii 1000 and 800: sharp tips and valleys narrower than the distance
// at the larger sizes, so the outward offset loops at every valley. Offset with round joins.
std::vector<Pt> Star(int n) {
  std::vector<Pt> points;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    const double r = i % 2 == 0 ? kRadius : 0.8 * kRadius;
    points.emplace_back(r * std::sin(a), r * std::cos(a));
  }
  return points;
}

// A circle whose radius wobbles by a third of the vertex spacing (seeded). Offset with mitres.
std::vector<Pt> NoisyCircle(int n) {
  std::mt19937_64 random(42);
  const double spacing = 2 * std::numbers::pi * kRadius / n;
  std::uniform_real_distribution<double> noise(-spacing / 3, spacing / 3);
  std::vector<Pt> points;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    const double r = kRadius + noise(random);
    points.emplace_back(r * std::sin(a), r * std::cos(a));
  }
  return points;
}

// A building's outline at 1:100: a rectangle of 1000 by 600 whose sides step in and out by
// up to 30 (seeded), every corner square. Offset inward by a 300 mm wall (8.5 units), mitred.
std::vector<Pt> Building(int n) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> depth(-10, 10);
  const int perSide = std::max(1, n / 8);
  std::vector<Pt> points;
  // Each side runs from corner to corner in `perSide` stretches, each stepped to its own depth.
  const auto side = [&](Pt from, Pt to, Pt inward) {
    const Pt step = (to - from) / double(perSide);
    double previous = 0;
    for (int i = 0; i < perSide; ++i) {
      const double at = i == 0 ? 0 : 3.0 * depth(random);
      const Pt start = from + step * double(i);
      if (i > 0) {
        points.push_back(start + inward * previous);
      }
      points.push_back(start + inward * at);
      previous = at;
    }
    points.push_back(to + inward * previous);
  };
  side(Pt(0, 0), Pt(0, 1000), Pt(1, 0));
  side(Pt(0, 1000), Pt(600, 1000), Pt(0, -1));
  side(Pt(600, 1000), Pt(600, 0), Pt(-1, 0));
  side(Pt(600, 0), Pt(0, 0), Pt(0, 1));
  // Corners where a side ends at depth 0 repeat a point.
  std::vector<Pt> ring;
  for (const Pt& p : points) {
    if (ring.empty() || ring.back() != p) {
      ring.push_back(p);
    }
  }
  if (ring.size() > 1 && ring.back() == ring.front()) {
    ring.pop_back();
  }
  return ring;
}

struct Input {
  std::vector<Pt> (*make)(int);
  bool round;
  bool outward;
  double distance;
  bool closed = true;
};
const Input kStar{&Star, true, true, kDistance};
const Input kNoisyCircle{&NoisyCircle, false, true, kDistance};
// A 300 mm wall at 1:100, in points.
const Input kBuilding{&Building, false, false, 300.0 / 100 * 72 / 25.4};
// The same outlines left open: the circle's last point does not come back to its first, and the
// building's outline is a wall's centre line, offset by the wall on the inner side.
const Input kOpenNoisyCircle{&NoisyCircle, false, true, kDistance, false};
const Input kOpenBuilding{&Building, false, false, 300.0 / 100 * 72 / 25.4, false};

PDObject Polygon(std::vector<Pt> points, bool closed) {
  if (closed) {
    points.push_back(points.front());
  }
  PDObject polygon(kPolyObj);
  PDPolygonRef list;
  list->Points() = points;
  polygon.SetPolygonRef(list);
  polygon.SetClosed(closed);
  return polygon;
}

PDObject ClosedPolygon(std::vector<Pt> points) {
  return Polygon(std::move(points), true);
}

// Just off the middle of the first side, on the offset's side.
Pt SidePoint(const std::vector<Pt>& ring, bool outward) {
  const Pt middle = (ring[0] + ring[1]) / 2.0;
  const Pt normal = Pt(ring[1].h - ring[0].h, -(ring[1].v - ring[0].v)) / ring[0].Distance(ring[1]);
  const Pt side = middle + normal * 0.01;
  return ClosedPolygon(ring).PolygonRef().Contains(side) == outward ? middle - normal * 0.01 : side;
}

// The true offset: CreaEquidistanza with loop removal on, its options given.
void BM_Equidistanza(benchmark::State& state, const Input& input) {
  const std::vector<Pt> ring = input.make(static_cast<int>(state.range(0)));
  const PDObject source = Polygon(ring, input.closed);
  const Pt side = SidePoint(ring, input.outward);
  equidistanza::OffsetOptions options;
  options.smooth = input.round;
  options.removeLoops = true;
  options.tolerance = PDUserDefaults::PolyError();
  size_t points = 0;
  for (auto _ : state) {
    std::vector<PDObject> offset = CreaEquidistanza(source, side, input.distance, options);
    points = 0;
    for (const PDObject& piece : offset) {
      points += piece.PolygonRef().size();
    }
    benchmark::DoNotOptimize(offset);
  }
  state.counters["points"] = double(points);
  state.counters["vertices"] = double(ring.size());
}

void BM_Clipper(benchmark::State& state, const Input& input) {
  const std::vector<Pt> source = input.make(static_cast<int>(state.range(0)));
  size_t points = 0;
  for (auto _ : state) {
    ClipperLib::Path path;
    path.reserve(source.size());
    for (const Pt& p : source) {
      path.emplace_back(std::llround(p.h * kClipperScale), std::llround(p.v * kClipperScale));
    }
    ClipperLib::ClipperOffset offset(equidistanza::kMitreLimit,
                                     PDUserDefaults::PolyError() * kClipperScale);
    offset.AddPath(path, input.round ? ClipperLib::jtRound : ClipperLib::jtMiter,
                   ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    offset.Execute(solution, (input.outward ? 1 : -1) * input.distance * kClipperScale);
    points = 0;
    for (const ClipperLib::Path& p : solution) {
      points += p.size();
    }
    benchmark::DoNotOptimize(solution);
  }
  state.counters["points"] = double(points);
}

// One mouse move of the offset tool in interactive mode, the polygon picked at its first vertex
// and the mouse outside it where the distance measures 5: the pick, the polygon conversion, the
// distance, the offset with loops removed and the preview list, as the host calls it on every
// mouse move.
void BM_CreateObjects(benchmark::State& state, const Input& input) {
  static pdbench::ScratchFolder folder;
  // The cursors and cues come from the bundle; without it every call would log a missing image.
  static kit::Bundle* bundle = kit::Bundle::load(PD_BUNDLES_DIR "/Ostrana.bundle");
  if (bundle == nullptr) {
    state.SkipWithError("Ostrana.bundle is not built");
    return;
  }
  SetInterattiva(true);
  SetSmussa(input.round);
  SetDeleteIntersezioni(true);
  SetConvertiInPoligoni(false);
  ResetDistanze();
  const PDObject source = ClosedPolygon(input.make(static_cast<int>(state.range(0))));
  const Pt a = source.PolygonRef().GetPoint(0);
  const Pt b = source.PolygonRef().GetPoint(1);
  // Straight out from the centre, as far as puts the first side's line 5 away: the polygons'
  // sides near a star's tip run almost radially.
  const Pt out(a.v / a.Length(), a.h / a.Length());
  const double along = std::abs(out.v * (b.h - a.h) - out.h * (b.v - a.v)) / a.Distance(b);
  const Pt mouse(a.v + out.v * kDistance / along, a.h + out.h * kDistance / along);

  EquidistanzaDelegate delegate;
  PDDB db;
  db.AddObject(source);
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  driver.click(a);
  driver.move(mouse);
  // The mouse steps between two points a hair apart, so that no call repeats the inputs of the
  // one before and the tool never reuses its last offset, as on a real mouse move.
  const Pt nudged(mouse.v + out.v * 1e-6, mouse.h + out.h * 1e-6);
  size_t points = 0;
  bool flip = false;
  for (auto _ : state) {
    driver.move(flip ? nudged : mouse);
    flip = !flip;
    const PDObjectList& preview = driver.lastPreview();
    points = preview.size() == 2 ? preview[1].PolygonRef().size() : 0;
    benchmark::DoNotOptimize(preview);
  }
  state.counters["points"] = double(points);
  state.counters["distance"] = distanzaSingola;
  driver.escape();
}

// A whole run of the tool in fixed mode, as a user makes it: hovering the outline, the click
// that picks it, one preview and the commit, then the commit taken back.
void BM_ToolRun(benchmark::State& state, const Input& input) {
  static pdbench::ScratchFolder folder;
  static kit::Bundle* bundle = kit::Bundle::load(PD_BUNDLES_DIR "/Ostrana.bundle");
  if (bundle == nullptr) {
    state.SkipWithError("Ostrana.bundle is not built");
    return;
  }
  SetInterattiva(false);
  SetCurDistIndex(0);
  SetDistanza(0, input.distance);
  SetSmussa(input.round);
  SetDeleteIntersezioni(true);
  SetConvertiInPoligoni(false);
  const std::vector<Pt> ring = input.make(static_cast<int>(state.range(0)));
  const Pt pick = (ring[0] + ring[1]) / 2.0;
  const Pt side = SidePoint(ring, input.outward);
  EquidistanzaDelegate delegate;
  PDDB db;
  db.AddObject(ClosedPolygon(ring));
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  for (auto _ : state) {
    driver.move(pick);
    driver.click(pick);
    driver.move(side);
    driver.click(side);
    db.Undo();
  }
  state.counters["vertices"] = double(ring.size());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Equidistanza, star, kStar)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clipper, star, kStar)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Equidistanza, noisy_circle, kNoisyCircle)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clipper, noisy_circle, kNoisyCircle)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Equidistanza, building, kBuilding)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clipper, building, kBuilding)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Equidistanza, open_noisy_circle, kOpenNoisyCircle)
    ->RangeMultiplier(10)
    ->Range(1000, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Equidistanza, open_building, kOpenBuilding)
    ->RangeMultiplier(10)
    ->Range(1000, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolRun, building, kBuilding)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CreateObjects, star, kStar)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CreateObjects, noisy_circle, kNoisyCircle)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
