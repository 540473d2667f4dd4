// The session commands that edit as a user does: objects of every kind placed by the host, the
// drawing's grid and snap, picking, a tool's numeric entry (type, lock, Enter, Escape, dump
// fields), undo of a tool's commit, and closing a panel. The probe cut tool picks a line and cuts
// it at a distance that follows the mouse or is typed.
#include <gtest/gtest.h>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

// Both bundles are passed to every run, so one script can use the probe's cut tool and also open a
// Brevand panel such as Fixed Rectangle.
const std::string kProbeTool = std::string(PD_TEST_BUNDLES_DIR) + "/ProbeTool.bundle";
const std::string kBrevand = std::string(PD_BUNDLES_DIR) + "/Brevand.bundle";

// The script is written to s.session in the temporary folder, and files are saved under its out
// folder; run.out collects what the script's dump, pick and echo commands print.
PdhostRun play(const TempDir& dir, const std::string& script) {
  return runPdhost(dir, {"--bundle", kProbeTool, "--bundle", kBrevand, "--out",
                         (dir.path() / "out").string(), dir.write("s.session", script).string()});
}

// One cut run is traced field by field, then committed and undone; a second run is dropped with
// Escape; and a panel is opened and closed.
TEST(EditSessionTest, PicksTypesLocksAndUndoesACommit) {
  TempDir dir;
  // Traced: the grid step is 10 mm, so the move to 70 points (24.69 mm) snaps to 20 mm. Typed 1 cm
  // shows as 10 mm locked, and the preview cuts at 28.346457 points. Lock off lets the mouse at x
  // 80 give 28.22 mm, lock on keeps that value, and so Enter cuts at 80.
  const PdhostRun run = play(dir,
                             "drawing units mm grid 100 10\n"  // a grid step of 10 mm
                             "snap on\n"
                             "line 0 0 100 0\n"
                             "tool \"Probe Cut Tool\"\n"
                             "move 30 1\n"  // hovering: the line under the mouse is highlighted
                             "dump preview\n"
                             "pick 30 1\n"
                             "pick 30 40\n"
                             "click 30 0\n"
                             "move 70 0\n"  // 70 points = 24.69 mm: snapped to 20 mm
                             "dump fields\n"
                             "snap off\n"
                             "move 70 0\n"
                             "dump fields\n"
                             "type \"1 cm\"\n"
                             "move 80 5\n"  // the typed value binds
                             "dump fields\n"
                             "dump preview\n"
                             "lock off\n"  // the mouse takes over
                             "dump fields\n"
                             "lock on\n"
                             "enter\n"
                             "dump fields\n"
                             "echo committed\n"
                             "dump\n"
                             "undo\n"
                             "echo undone\n"
                             "dump\n"
                             "click 30 0\n"
                             "escape\n"
                             "dump fields\n"
                             "dump\n"
                             "panel \"Fixed Rectangle\"\n"
                             "close\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The first two lines come from dump preview, with the hovered line in pen #0073ff, and from
  // pick 30 1; pick 30 40 prints nothing. After the undo, and again after Escape, the single uncut
  // line is back.
  EXPECT_EQ(run.out,
            "2 line a=0,0 b=100,0 pen=#0073ff width=1 fill=none\n"
            "2 line a=0,0 b=100,0 pen=#000000 width=1 fill=none\n"
            "nothing\n"
            "field 1 \"Cut at:\" \"20 mm\" unlocked\n"
            "field 1 \"Cut at:\" \"24.69 mm\" unlocked\n"
            "field 1 \"Cut at:\" \"10 mm\" locked\n"
            "2 line a=0,0 b=28.346457,0 pen=#000000 width=1 fill=none\n"
            "2 line a=28.346457,0 b=100,0 pen=#000000 width=1 fill=none\n"
            "field 1 \"Cut at:\" \"28.22 mm\" unlocked\n"
            "no fields\n"
            "committed\n"
            "2 line a=0,0 b=80,0 pen=#000000 width=1 fill=none\n"
            "2 line a=80,0 b=100,0 pen=#000000 width=1 fill=none\n"
            "undone\n"
            "2 line a=0,0 b=100,0 pen=#000000 width=1 fill=none\n"
            "no fields\n"
            "2 line a=0,0 b=100,0 pen=#000000 width=1 fill=none\n");
}

// Each kind is placed once with some style options left out, so the listing also shows the
// defaults: black pen, width 1, no fill, rotation 0.
TEST(EditSessionTest, PlacesEveryObjectKindWithItsStyleAndDrawsThem) {
  TempDir dir;
  const PdhostRun run = play(dir,
                             "drawing\n"
                             "poly 0 50 40 50 40 90 closed width 2 fill ffcc00\n"
                             "poly 0 0 10 0\n"
                             "rrect 60 50 100 90 5 pen 0000ff\n"
                             "oval 120 50 160 90 fill white\n"
                             "arc 180 50 220 90 0 90 width 0.5\n"
                             "dim 0 0 56.692913 0 width 0.5\n"
                             "dim 0 0 0 40 upright\n"
                             "dump\n"
                             "save kinds.png\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the PNG signature is checked; the picture itself is not compared.
  EXPECT_EQ(fileText(dir.path() / "out" / "kinds.png").substr(0, 4), "\x89PNG");
  // The dimension texts follow from the lengths in points: 56.692913 points is 20 mm and 40 points
  // is 14.11 mm. The upright dimension lists flags=1 and the other flags=0.
  EXPECT_EQ(run.out,
            "11 polygon closed points=3 0,50 40,50 40,90 pen=#000000 width=2 fill=#ffcc00\n"
            "11 polygon open points=2 0,0 10,0 pen=#000000 width=1 fill=none\n"
            "6 roundrect rect=60,50,100,90 radius=5 rot=0 pen=#0000ff width=1 fill=none\n"
            "9 oval rect=120,50,160,90 rot=0 pen=#000000 width=1 fill=white\n"
            "8 arc rect=180,50,220,90 start=0 sweep=90 rot=0 pen=#000000 width=0.5 fill=none\n"
            "30 dim a=0,0 b=56.692913,0 flags=0 textrect=10.346456,-16.4,46.346457,-2 "
            "text=\"20 mm\" pen=#000000 width=0.5 fill=none\n"
            "30 dim a=0,0 b=0,40 flags=1 textrect=2,12.8,59.6,27.2 text=\"14.11 mm\" "
            "pen=#000000 width=1 fill=none\n");
}

}  // namespace
}  // namespace pdtest
