// The offset of closed polygons of 100 to 10,000 vertices, loops removed, beside the classic
// Clipper library's offset of the same polygons.
#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <numbers>
#include <random>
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

struct Input {
  std::vector<Pt> (*make)(int);
  bool round;
};
const Input kStar{&Star, true};
const Input kNoisyCircle{&NoisyCircle, false};

PDObject ClosedPolygon(std::vector<Pt> points) {
  points.push_back(points.front());
  PDObject polygon(kPolyObj);
  PDPolygonRef list;
  list->Points() = points;
  polygon.SetPolygonRef(list);
  polygon.SetClosed(true);
  return polygon;
}

// CreaEquidistanza with loop removal on: its own EliminaPuntiDoppi and EliminaIntersezioni.
void BM_Equidistanza(benchmark::State& state, const Input& input) {
  static pdbench::ScratchFolder folder;
  SetSmussa(input.round);
  SetDeleteIntersezioni(true);
  const PDObject source = ClosedPolygon(input.make(static_cast<int>(state.range(0))));
  const Pt outside(0, 2 * kRadius);
  size_t points = 0;
  for (auto _ : state) {
    PDObject offset = CreaEquidistanza(source, outside, kDistance);
    points = offset.PolygonRef().size();
    benchmark::DoNotOptimize(offset);
  }
  state.counters["points"] = double(points);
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
    ClipperLib::ClipperOffset offset(
        /*miterLimit=*/1e6,
        /*roundPrecision=*/PDUserDefaults::PolyError() * kClipperScale);
    offset.AddPath(path, input.round ? ClipperLib::jtRound : ClipperLib::jtMiter,
                   ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    offset.Execute(solution, kDistance * kClipperScale);
    points = 0;
    for (const ClipperLib::Path& p : solution) {
      points += p.size();
    }
    benchmark::DoNotOptimize(solution);
  }
  state.counters["points"] = double(points);
}

// One tracking call of the offset tool in interactive mode, the polygon picked at its first
// vertex and the mouse outside it where the distance measures 5: the pick, the polygon
// conversion, the distance, the offset with loops removed and the preview list, as the host
// calls it on every mouse move.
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
  size_t points = 0;
  for (auto _ : state) {
    PDObjectList preview = delegate.createObjects(kPDPhaseTracking);
    points = preview.size() == 2 ? preview[1].PolygonRef().size() : 0;
    benchmark::DoNotOptimize(preview);
  }
  state.counters["points"] = double(points);
  state.counters["distance"] = distanzaSingola;
  driver.escape();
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
BENCHMARK_CAPTURE(BM_CreateObjects, star, kStar)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CreateObjects, noisy_circle, kNoisyCircle)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
