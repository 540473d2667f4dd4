// Brevand's settings panels through pdhost: the example panel session types into the fixed
// rectangle's panel and reads the stored settings; misuse of the panel commands stops the script.
#include <gtest/gtest.h>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kBrevand = std::string(PD_BUNDLES_DIR) + "/Brevand.bundle";

// The example session from the source tree shows the fixed rectangle's panel twice: once before
// the width and anchor are set, and once after.
TEST(PanelSessionTest, ExampleTypesAWidthAtRealSizeAndPrintsTheStoredSetting) {
  TempDir dir;
  const PdhostRun run =
      runPdhost(dir, {"--bundle", kBrevand, PD_SOURCE_DIR "/examples/panel.session"});
  // At 1:50, 2.5 m typed is stored as 7086.614173228346, which is 2500 / 25.4 × 72 points at real
  // size. Anchor 6 reads back as "Bottom left".
  ASSERT_EQ(run.status, 0) << run.err;
  // At 1:50 the panel shows 1 m for the default 1000 mm, and 2.5 m typed is stored at real size.
  EXPECT_EQ(run.out,
            "panel RettangoloFissoView\n"
            "  zHeight \"0 m\"\n"
            "  height \"1 m\"\n"
            "  width \"1 m\"\n"
            "  ancoraggio 4 \"Centre\"\n"
            "  guidLineVisibleBtn on\n"
            "panel RettangoloFissoView\n"
            "  zHeight \"0 m\"\n"
            "  height \"1 m\"\n"
            "  width \"2.5 m\"\n"
            "  ancoraggio 6 \"Bottom left\"\n"
            "  guidLineVisibleBtn on\n"
            "ZTK-BV-Rettangolo_Fisso-Larghezza real 7086.614173228346\n"
            "ZTK-BV-Rettangolo_Fisso-Ancoraggio int 6\n");
}

// The popover picks Regular Polygon, so the bare "panel" command opens that tool's panel. Without
// a chosen tool it fails with "no tool is chosen" (see the misuse cases). Sides typed as 7.9 are
// stored and shown as 7, with the fraction dropped. The guide switched off in the popover shows
// off in the panel and is stored as bool false.
TEST(PanelSessionTest, PopoverChangeShowsInThePanelWhenItIsShownAgain) {
  TempDir dir;
  const auto session = dir.write("popover.session",
                                 "drawing units mm\n"
                                 "popover \"Regular Polygon\"\n"
                                 "set sides 7.9\n"
                                 "set guidLineVisibleBtn off\n"
                                 "panel\n"
                                 "show\n"
                                 "prefs get ZTK-BV-Poligono_Regolare-NumLati\n"
                                 "prefs get ZTK-BV-VisibleGuide\n");
  const PdhostRun run = runPdhost(dir, {"--bundle", kBrevand, session.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "panel PoligonoRegolareView\n"
            "  zHeight \"24.69 mm\"\n"
            "  sides \"7\"\n"
            "  ancoraggio 0 \"Centre, side at bottom\"\n"
            "  guidLineVisibleBtn off\n"
            "ZTK-BV-Poligono_Regolare-NumLati int 7\n"
            "ZTK-BV-VisibleGuide bool false\n");
}

// One script that must fail, paired with a part of pdhost's error text.
struct MisuseCase {
  const char* script;
  const char* message;  // a part of what pdhost says on standard error
};

TEST(PanelSessionTest, MisuseNamesTheLineAndStops) {
  // The cases cover set or show before any panel, a bare panel with no tool, an unknown tool name,
  // an unknown control and an anchor value the control does not list.
  const MisuseCase cases[] = {
      {"set width 3\n", "no panel is open"},
      {"show\n", "no panel is open"},
      {"panel\n", "no tool is chosen"},
      {"panel \"No Such Tool\"\n", "no palette tool"},
      {"panel \"Fixed Rectangle\"\nset nothing 3\n", "has no control \"nothing\""},
      {"panel \"Fixed Rectangle\"\nset ancoraggio 9\n", "does not take \"9\""},
  };
  for (const MisuseCase& c : cases) {
    // Every case runs in this one loop, so the trace names the script behind any failure.
    SCOPED_TRACE(c.script);
    TempDir dir;
    // Each script opens with "drawing", so the line under test always comes second.
    const auto session = dir.write("misuse.session", std::string("drawing\n") + c.script);
    const PdhostRun run = runPdhost(dir, {"--bundle", kBrevand, session.string()});
    // Only a non-zero status is required here, not a particular code.
    EXPECT_NE(run.status, 0);
    // The error must name the session file and carry the case's message.
    EXPECT_NE(run.err.find("misuse.session"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace pdtest
