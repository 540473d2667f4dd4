// The offset tool's settings panel and its fill-once popover class: each control shown from its
// setting, each action writing its setting, and the preset menu choosing the slot whose distance
// the field shows and takes.
#include <gtest/gtest.h>

#include <initializer_list>

#include <string>

#include "host/kit/button.h"
#include "host/kit/pop_up_button.h"
#include "host/kit/segmented_control.h"
#include "ostrana/panels/equidistanza_popover_view_controller.h"
#include "ostrana/panels/equidistanza_view_controller.h"
#include "ostrana/settings.h"
#include "tests/ostrana/panel_fixture.h"

namespace pdtest {
namespace {

// Points per millimetre, 72 points per inch over 25.4 mm per inch; distances are set and read in
// points and the field shows millimetres, so 35 mm is about 99.21 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

using OffsetPanelTest = OstranaPanelFixture;

TEST_F(OffsetPanelTest, EachControlShowsItsSetting) {
  // Each row sets settings, then names a control and the string it must show. The interactive flag
  // shows inverted: true selects segment 0 and false selects segment 1.
  expectShown<EquidistanzaViewController>({
      {[] { SetInterattiva(true); }, "interattivo", "0"},
      {[] { SetInterattiva(false); }, "interattivo", "1"},
      {[] { SetCurDistIndex(3); }, "distMenu", "3"},
      {[] { SetCurDistIndex(7); }, "distMenu", "-1"},      // no such item: none selected
      {[] { SetCurDistIndex(1); }, "distance", "200 mm"},  // slot 1's default
      {[] {
         // Slot 2 is made current first, so the field shows slot 2's stored 35 mm. The unset slots
         // seen in these tests show (slot + 1) * 100 mm.
         SetCurDistIndex(2);
         SetDistanza(2, 35 * kPointsPerMm);
       },
       "distance", "35 mm"},
      {[] { SetSmussa(true); }, "smoothBtn", "1"},
      {[] { SetSmussa(false); }, "smoothBtn", "0"},
      {[] { SetDeleteIntersezioni(true); }, "trimBtn", "1"},
      {[] { SetConvertiInPoligoni(true); }, "convertToPolyChk", "1"},
      {[] { SetConvertiInPoligoni(false); }, "convertToPolyChk", "0"},
  });
}

TEST_F(OffsetPanelTest, EachControlWritesItsSettingAtOnce) {
  // Each starting value differs from what its action writes below, so every row proves a write.
  // For example, trim starts true and "off" must store 0.
  SetInterattiva(false);
  SetCurDistIndex(0);
  SetSmussa(false);
  SetDeleteIntersezioni(true);
  SetConvertiInPoligoni(false);
  // Rows hold a control, the user's input, the settings keys that must be written, a getter and
  // its expected value. Typing -12.5 mm lands in slot 0, the current slot, as about -35.43 points.
  expectActions<EquidistanzaViewController>({
      {"interattivo", "0", {"ZTK-OT-EquidistanceInteractive"}, [] { return GetInterattiva(); }, 1},
      {"distance",
       "-12.5",
       {"ZTK-OT-EquidistanceDistance-0"},
       [] { return GetDistanza(0); },
       -12.5 * kPointsPerMm},
      {"smoothBtn", "on", {"ZTK-OT-EquidistanceSmooth"}, [] { return GetSmussa(); }, 1},
      {"trimBtn",
       "off",
       {"ZTK-OT-EquidistanceDeleteIntersezctions"},
       [] { return GetDeleteIntersezioni(); },
       0},
      {"convertToPolyChk",
       "on",
       {"ZTK-OT-EquidistanceConvertToPoly"},
       [] { return GetConvertiInPoligoni(); },
       1},
      {"distMenu",
       "Distance 4",
       // Showing slot 3's distance reads it, which stores its default.
       {"ZTK-OT-EquidistanceCurDistIndex", "ZTK-OT-EquidistanceDistance-3"},
       [] { return GetCurDistIndex(); },
       3},
  });
}

TEST_F(OffsetPanelTest, ChoosingAPresetShowsItsDistanceAndTypingChangesThatSlotOnly) {
  // Slots 0 to 3 get 10, 20, 30 and 40 mm, so any slot mixed up with another shows a different
  // number.
  for (short slot = 0; slot < 4; ++slot) {
    SetDistanza(slot, (slot + 1) * 10 * kPointsPerMm);
  }
  SetCurDistIndex(0);
  auto panel = EquidistanzaViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  ASSERT_EQ(panel->distance->stringValue(), "10 mm");

  // Choosing item 2 both stores the index and refreshes the field from slot 2.
  ASSERT_TRUE(panel->distMenu->userSelectItem(2));
  EXPECT_EQ(GetCurDistIndex(), 2);
  EXPECT_EQ(panel->distance->stringValue(), "30 mm");

  // The typed distance goes to the slot now chosen, 2. The loop then checks that slots 0, 1 and 3
  // keep their seeded values.
  ASSERT_TRUE(panel->distance->userType("45"));
  EXPECT_DOUBLE_EQ(GetDistanza(2), 45 * kPointsPerMm);
  for (const short slot : std::initializer_list<short>{0, 1, 3}) {
    EXPECT_DOUBLE_EQ(GetDistanza(slot), (slot + 1) * 10 * kPointsPerMm) << slot;
  }
}

// The tool's Option tap steps the preset behind the panel's back.
TEST_F(OffsetPanelTest, APresetChangedElsewhereShowsTheNextTimeThePanelIsShown) {
  SetCurDistIndex(0);
  auto panel = EquidistanzaViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  panel->hide();
  // These settings change while the panel is hidden. The next show must re-read them: slot 3 shows
  // its 400 mm default, and interactive false selects segment 1.
  SetCurDistIndex(3);
  SetInterattiva(false);
  ASSERT_TRUE(panel->show());
  EXPECT_EQ(panel->distMenu->indexOfSelectedItem(), 3);
  EXPECT_EQ(panel->distance->stringValue(), "400 mm");
  EXPECT_EQ(panel->interattivo->selectedSegment(), 1);
}

// The popover reads the settings only when its nib loads. After the hide, the index set to 3
// leaves its menu on item 1.
TEST_F(OffsetPanelTest, ThePopoverClassFillsItsControlsOnceWhenItsNibLoads) {
  SetCurDistIndex(1);
  SetSmussa(true);
  auto popover = EquidistanzaPopoverViewController::controllerForTool(&tool_);
  EXPECT_EQ(popover->nibName(), "EquidistanzaPopoverViewController");
  ASSERT_TRUE(popover->show());
  EXPECT_EQ(popover->distMenu->indexOfSelectedItem(), 1);
  EXPECT_EQ(popover->distance->stringValue(), "200 mm");
  EXPECT_EQ(popover->smoothBtn->state(), kit::Button::On);

  popover->hide();
  SetCurDistIndex(3);
  ASSERT_TRUE(popover->show());
  EXPECT_EQ(popover->distMenu->indexOfSelectedItem(), 1);

  // Its actions are the panel's.
  ASSERT_TRUE(popover->distMenu->userSelectItem(0));
  // Choosing item 0 writes the index and refreshes the field to slot 0's 100 mm default, as the
  // panel does.
  EXPECT_EQ(GetCurDistIndex(), 0);
  EXPECT_EQ(popover->distance->stringValue(), "100 mm");
  // Smoothing was set true above, so one click turns it off.
  ASSERT_TRUE(popover->smoothBtn->userClick());
  EXPECT_FALSE(GetSmussa());
}

}  // namespace
}  // namespace pdtest
