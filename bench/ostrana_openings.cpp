// The door and window tools' createObjects at the side step, as the host calls it on every mouse
// move while the user chooses the side: the settings block read, the quadrant and a full rebuild.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/scratch_folder.h"
#include "host/kit/bundle.h"
#include "host/kit/log.h"
#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/host_side/drawing_tool_events.h"
#include "host/sdk/host_side/tool_driver.h"
#include "ostrana/openings/finestra_delegate.h"
#include "ostrana/openings/porta_delegate.h"
#include "ostrana/settings.h"

namespace {

using Pt = PDTPoint<double>;

class DiscardLog final : public kit::LogSink {
 public:
  void write(std::string_view /*line*/) override {}
};

void setUp() {
  static pdbench::ScratchFolder folder;
  static DiscardLog discard;
  kit::setLogSink(&discard);
  // The cursors and cues are resources of the bundle, laid out beside bin/ by the build.
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  static kit::Bundle* bundle =
      kit::Bundle::load((bin.parent_path() / "bundles" / "Ostrana.bundle").string());
  benchmark::DoNotOptimize(bundle);
}

// A 300 mm wall at 1:20 (42.52 units), an opening of 900 mm clicked in, the mouse moving in the
// room on the side step.
template <class Delegate>
void SideStep(benchmark::State& state) {
  setUp();
  PDDB db;
  PDUnitRecord units(PDUnitSystem::kMillimetres, 20);
  units.SetGridSize(1000, 10);
  db.SetEffectiveUnits(units);
  for (const PDTLine<double>& wall : {PDTLine<double>(Pt(100, 100), Pt(100, 809)),
                                      PDTLine<double>(Pt(142.52, 142.52), Pt(142.52, 766.48))}) {
    PDObject line(kLineObj);
    line.SetLine(wall);
    db.AddObject(line);
  }
  Delegate delegate;
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  for (const Pt& p : {Pt(100, 200), Pt(142.52, 200), Pt(100, 270), Pt(100, 398)}) {
    driver.move(p);
    driver.click(p);
  }
  Pt mouse(200, 300);
  for (auto _ : state) {
    PDDrawingToolEvents::setMouse(tool, mouse);
    tool.clearConstructionLines();
    benchmark::DoNotOptimize(delegate.createObjects(kPDPhaseTracking));
    mouse.h = mouse.h > 380 ? 300 : mouse.h + 0.25;
  }
  if (tool.pts().size() != 4) {
    state.SkipWithError("the run is not at its side step");
  }
}

// A two-leaf hinged door, open 90 degrees, with a straight splay and a size label.
void BM_DoorSideStep(benchmark::State& state) {
  setUp();
  SetTipoPorta(1);
  SetNumAnte(2);
  SetAngolo(1.5707963267948966);
  SetArcoPorta(1);
  SetTipoSguincio(1);
  SetTipoMezzeria(2);
  SetTipoInserimento(0);
  SideStep<PortaDelegate>(state);
}

// A two-leaf window with a straight splay and a size label.
void BM_WindowSideStep(benchmark::State& state) {
  setUp();
  SetNumAnteF(2);
  SetTipoSguincioF(1);
  SetTipoMezzeriaF(2);
  SetTipoInserimentoF(0);
  SideStep<FinestraDelegate>(state);
}

BENCHMARK(BM_DoorSideStep);
BENCHMARK(BM_WindowSideStep);

}  // namespace
