// Ostrana's settings panels through pdhost: a session opens the door, window and offset panels
// and the offset tool's popover at 1:50, works their controls and reads the stored settings.
#include <gtest/gtest.h>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

// The built Ostrana bundle, handed to pdhost with --bundle; this session needs no other bundle.
const std::string kOstrana = std::string(PD_BUNDLES_DIR) + "/Ostrana.bundle";

// The session opens three panels and then the offset tool's popover. The popover lists the same
// controls and values as the Offset panel, so the preset index 2 and distance 45 set there are
// what the popover shows.
TEST(OstranaPanelSessionTest, EachPanelShowsAndStoresRealSizesAndTheOffsetPopoverFollowsIt) {
  TempDir dir;
  // The session works at millimetres and 1:50. Choosing entry 1 of singleDoubleControl gives "Two
  // leaves", which enables width2. "1 m" typed there then shows as 1000 mm. It is stored as
  // 2834.6456692913384, which is 1000 / 25.4 × 72: points at real size, not reduced by the scale.
  // Likewise 45 becomes 127.55905511811022 (45 / 25.4 × 72). Menu index 2 is labelled "Distance 3"
  // and is stored under the key ending in -2. The leaf count 2.7 is kept as 2.
  const auto session = dir.write("panels.session",
                                 "drawing units mm scale 50\n"
                                 "panel Door\n"
                                 "show\n"
                                 "set singleDoubleControl 1\n"
                                 "set width2 \"1 m\"\n"
                                 "set doorType Pocket\n"
                                 "show\n"
                                 "panel Window\n"
                                 "set openingNbr 2.7\n"
                                 "show\n"
                                 "panel Offset\n"
                                 "set distMenu 2\n"
                                 "set distance 45\n"
                                 "show\n"
                                 "popover Offset\n"
                                 "show\n"
                                 "prefs get ZTK-OT-DoorNbrLeaf\n"
                                 "prefs get ZTK-OT-DoorDim2\n"
                                 "prefs get ZTK-OT-DoorType\n"
                                 "prefs get ZTK-OT-WindowNbrLeaf\n"
                                 "prefs get ZTK-OT-EquidistanceCurDistIndex\n"
                                 "prefs get ZTK-OT-EquidistanceDistance-2\n");
  const PdhostRun run = runPdhost(dir, {"--bundle", kOstrana, session.string()});
  // The status is checked first so that a failed run reports its standard error instead of a long
  // output diff.
  ASSERT_EQ(run.status, 0) << run.err;
  // The default 800 mm leaf shows as 800 mm at 1:50; one leaf keeps width2 disabled until two
  // are chosen; 2.7 leaves are stored and shown as 2.
  EXPECT_EQ(run.out,
            "panel PortaViewController\n"
            "  interactiveControl \"Interactive\"\n"
            "  singleDoubleControl \"One leaf\"\n"
            "  width1 \"800 mm\"\n"
            "  width2 \"800 mm\" disabled\n"
            "  doorType 0 \"Bare opening\"\n"
            "panel PortaViewController\n"
            "  interactiveControl \"Interactive\"\n"
            "  singleDoubleControl \"Two leaves\"\n"
            "  width1 \"800 mm\"\n"
            "  width2 \"1000 mm\"\n"
            "  doorType 3 \"Pocket\"\n"
            "panel FinestraViewController\n"
            "  interactiveControl \"Interactive\"\n"
            "  width \"800 mm\"\n"
            "  openingNbr \"2\"\n"
            "panel EquidistanzaViewController\n"
            "  interattivo \"From the preset\"\n"
            "  distMenu 2 \"Distance 3\"\n"
            "  distance \"45 mm\"\n"
            "  smoothBtn off\n"
            "  trimBtn off\n"
            "  convertToPolyChk off\n"
            "panel EquidistanzaViewController\n"
            "  interattivo \"From the preset\"\n"
            "  distMenu 2 \"Distance 3\"\n"
            "  distance \"45 mm\"\n"
            "  smoothBtn off\n"
            "  trimBtn off\n"
            "  convertToPolyChk off\n"
            "ZTK-OT-DoorNbrLeaf int 2\n"
            "ZTK-OT-DoorDim2 real 2834.6456692913384\n"
            "ZTK-OT-DoorType int 3\n"
            "ZTK-OT-WindowNbrLeaf int 2\n"
            "ZTK-OT-EquidistanceCurDistIndex int 2\n"
            "ZTK-OT-EquidistanceDistance-2 real 127.55905511811022\n");
}

}  // namespace
}  // namespace pdtest
