// The tools' createObjects while tracking (phase 1), as the host calls it on every mouse move,
// with the default settings read through the real settings store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/scratch_folder.h"
#include "brevand/tools/delegates.h"
#include "host/kit/bundle.h"
#include "host/kit/log.h"
#include "host/kit/user_defaults.h"
#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/host_side/drawing_tool_events.h"

namespace {

// The point tool logs on every call; the figures are of the tool, not of a terminal.
class DiscardLog final : public kit::LogSink {
 public:
  void write(std::string_view /*line*/) override {}
};

void setUp() {
  static pdbench::ScratchFolder folder;
  static DiscardLog discard;
  kit::setLogSink(&discard);
  // Cursors are images of the bundle; without it every cursor call would try the disk and log a
  // missing image. The build lays the bundles out beside bin/.
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  static kit::Bundle* bundle =
      kit::Bundle::load((bin.parent_path() / "bundles" / "Brevand.bundle").string());
  benchmark::DoNotOptimize(bundle);
}

// A run of the tool in progress: pressed at P0, clicked once, the mouse moving.
template <class Delegate>
void BM_CreateObjectsTracking(benchmark::State& state) {
  setUp();
  PDDB db;
  db.SetEffectiveUnits(PDUnitRecord(PDUnitSystem::kMillimetres, 50));
  Delegate delegate;
  CPDDrawingTool tool(&delegate);
  tool.setDB(&db);
  PDDrawingToolEvents::acquirePoint(tool, PDTPoint<double>(411.5, 523.25));
  PDTPoint<double> mouse(440.0, 600.0);
  for (auto _ : state) {
    PDDrawingToolEvents::setMouse(tool, mouse);
    tool.clearConstructionLines();
    benchmark::DoNotOptimize(delegate.createObjects(kPDPhaseTracking));
    mouse.h += 0.25;
  }
}

BENCHMARK(BM_CreateObjectsTracking<OriginiDelegate>);
BENCHMARK(BM_CreateObjectsTracking<PuntoDelegate>);
BENCHMARK(BM_CreateObjectsTracking<LineaOrizzontaleDelegate>);
BENCHMARK(BM_CreateObjectsTracking<LineaVerticaleDelegate>);
BENCHMARK(BM_CreateObjectsTracking<LineaInclinataDelegate>);
BENCHMARK(BM_CreateObjectsTracking<LineaInclinataAngoloDelegate>);
BENCHMARK(BM_CreateObjectsTracking<LineaParallOrizzontaleDelegate>);
BENCHMARK(BM_CreateObjectsTracking<LineaParallVerticaleDelegate>);
BENCHMARK(BM_CreateObjectsTracking<LineaParallInclinataDelegate>);
BENCHMARK(BM_CreateObjectsTracking<LineaParallInclinataAngoloDelegate>);
BENCHMARK(BM_CreateObjectsTracking<RettangoloDelegate>);
BENCHMARK(BM_CreateObjectsTracking<RettangoloFissoDelegate>);
BENCHMARK(BM_CreateObjectsTracking<RettangoloArrotondatoDelegate>);
BENCHMARK(BM_CreateObjectsTracking<RettangoloArrotondatoFissoDelegate>);
BENCHMARK(BM_CreateObjectsTracking<PoligonoRegolareDelegate>);
BENCHMARK(BM_CreateObjectsTracking<PoligonoRegolareFissoDelegate>);
BENCHMARK(BM_CreateObjectsTracking<CerchioXDiametroDelegate>);
BENCHMARK(BM_CreateObjectsTracking<CerchioXRaggioDelegate>);
BENCHMARK(BM_CreateObjectsTracking<CerchioFissoDelegate>);
BENCHMARK(BM_CreateObjectsTracking<ArcoCerchioXDiametroDelegate>);
BENCHMARK(BM_CreateObjectsTracking<ArcoCerchioXRaggioDelegate>);
BENCHMARK(BM_CreateObjectsTracking<ArcoCerchioFissoDelegate>);
BENCHMARK(BM_CreateObjectsTracking<SettoreCircolareDelegate>);
BENCHMARK(BM_CreateObjectsTracking<SettoreCircolareFissoDelegate>);
BENCHMARK(BM_CreateObjectsTracking<EllisseXDiametroDelegate>);
BENCHMARK(BM_CreateObjectsTracking<EllisseXRaggioDelegate>);
BENCHMARK(BM_CreateObjectsTracking<EllisseFissaDelegate>);
BENCHMARK(BM_CreateObjectsTracking<ArcoEllisseXDiametroDelegate>);
BENCHMARK(BM_CreateObjectsTracking<ArcoEllisseXRaggioDelegate>);
BENCHMARK(BM_CreateObjectsTracking<ArcoEllisseFissaDelegate>);
BENCHMARK(BM_CreateObjectsTracking<SettoreEllisseDelegate>);
BENCHMARK(BM_CreateObjectsTracking<SettoreEllisseFissaDelegate>);

}  // namespace
