// The plan-to-elevation projection with the default settings store, as a tool calls it on every
// mouse move: four settings read per call.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/scratch_folder.h"
#include "brevand/base_line_markers.h"
#include "brevand/projection.h"
#include "host/kit/user_defaults.h"

namespace {

pdbench::ScratchFolder& scratch() {
  static pdbench::ScratchFolder folder;
  return folder;
}

void BM_GetPtOnProspetto(benchmark::State& state) {
  scratch();
  PDTPoint<double> p(523.25, 411.5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetPtOnProspetto(nullptr, p, 70.0, 0.0));
    p.h += 0.25;  // a mouse moving along
  }
}
BENCHMARK(BM_GetPtOnProspetto);

// Both feedback markers, as every tool adds them to its preview on each mouse move.
void BM_FeedbackMarkers(benchmark::State& state) {
  scratch();
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawPiantaBaseLine(nullptr, 1.0, false));
    benchmark::DoNotOptimize(DrawProspettoBaseLine(nullptr, 1.0, false));
  }
}
BENCHMARK(BM_FeedbackMarkers);

}  // namespace
