// The door and window tools' settings panels: each control shown from its setting, each action
// writing its setting and no other, the second width's enabling rule and the window's leaf count
// truncation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "host/kit/pop_up_button.h"
#include "host/kit/segmented_control.h"
#include "ostrana/panels/finestra_view_controller.h"
#include "ostrana/panels/porta_view_controller.h"
#include "ostrana/settings.h"
#include "tests/ostrana/panel_fixture.h"

namespace pdtest {
namespace {

// Settings hold lengths in points, at 72 to the inch and 25.4 mm to the inch, so 700 mm is stored
// as 700 × 72 / 25.4 ≈ 1984.25 points, which the width field must show back as "700 mm".
constexpr double kPointsPerMm = 72.0 / 25.4;

using DoorWindowPanelTest = OstranaPanelFixture;

TEST_F(DoorWindowPanelTest, TheDoorPanelShowsEachControlFromItsSetting) {
  // Each row makes one setting change, then names the control that should reflect it and the text
  // that control should show. A segment or item index with no match shows as -1: five leaves has
  // no segment, and door type 9 has no item. Negative widths are shown as they are, with no
  // clamping.
  expectShown<PortaViewController>({
      {[] { SetTipoInserimento(0); }, "interactiveControl", "0"},
      {[] { SetTipoInserimento(1); }, "interactiveControl", "1"},
      {[] { SetNumAnte(1); }, "singleDoubleControl", "0"},
      {[] { SetNumAnte(2); }, "singleDoubleControl", "1"},
      {[] { SetNumAnte(5); }, "singleDoubleControl", "-1"},  // no such segment: none selected
      {[] { SetLarghezza1(700 * kPointsPerMm); }, "width1", "700 mm"},
      {[] { SetLarghezza2(-50 * kPointsPerMm); }, "width2", "-50 mm"},
      {[] { SetTipoPorta(3); }, "doorType", "3"},
      {[] { SetTipoPorta(4); }, "doorType", "4"},
      {[] { SetTipoPorta(9); }, "doorType", "-1"},
  });
}

TEST_F(DoorWindowPanelTest, TheWindowPanelShowsEachControlFromItsSetting) {
  // The window's leaf count is shown as the raw stored integer, so -2 comes through unchanged
  // rather than being clamped.
  expectShown<FinestraViewController>({
      {[] { SetTipoInserimentoF(0); }, "interactiveControl", "0"},
      {[] { SetTipoInserimentoF(1); }, "interactiveControl", "1"},
      {[] { SetLarghezzaF(1200 * kPointsPerMm); }, "width", "1200 mm"},
      {[] { SetNumAnteF(3); }, "openingNbr", "3"},
      {[] { SetNumAnteF(-2); }, "openingNbr", "-2"},
  });
}

TEST_F(DoorWindowPanelTest, EachDoorControlWritesItsSettingAtOnce) {
  // The presets differ from every target value, so each action must visibly change its setting:
  // one leaf becomes two, insertion 0 becomes 1, and door type 0 becomes 4.
  SetNumAnte(1);
  SetTipoInserimento(0);
  SetTipoPorta(0);
  // Each row holds the control, the user's input, the keys expected to be written, a getter for
  // the stored value and the value expected. Bare numbers typed into the width fields are read as
  // millimetres: "950" becomes 950 × 72 / 25.4 points. The last doorType row picks item 0 right
  // after "Sliding" set 4, so it proves a second write replaces the first.
  expectActions<PortaViewController>({
      {"interactiveControl",
       "1",
       {"ZTK-OT-DoorTypeInsertion"},
       [] { return GetTipoInserimento(); },
       1},
      {"singleDoubleControl", "1", {"ZTK-OT-DoorNbrLeaf"}, [] { return GetNumAnte(); }, 2},
      {"width1", "950", {"ZTK-OT-DoorDim1"}, [] { return GetLarghezza1(); }, 950 * kPointsPerMm},
      {"width2", "-40", {"ZTK-OT-DoorDim2"}, [] { return GetLarghezza2(); }, -40 * kPointsPerMm},
      {"doorType", "Sliding", {"ZTK-OT-DoorType"}, [] { return GetTipoPorta(); }, 4},
      {"doorType", "0", {"ZTK-OT-DoorType"}, [] { return GetTipoPorta(); }, 0},
  });
}

TEST_F(DoorWindowPanelTest, EachWindowControlWritesItsSettingAtOnce) {
  // Both presets differ from the values chosen below, so a missing write would show. "1.5 m"
  // carries its own unit and is converted to 1500 mm, which is 1500 × 72 / 25.4 ≈ 4251.97 points.
  SetTipoInserimentoF(1);
  SetNumAnteF(1);
  expectActions<FinestraViewController>({
      {"interactiveControl", "0", {"ZTK-OT-WindowType"}, [] { return GetTipoInserimentoF(); }, 0},
      {"width",
       "1.5 m",
       {"ZTK-OT-WindowWidth"},
       [] { return GetLarghezzaF(); },
       1500 * kPointsPerMm},
      {"openingNbr", "3", {"ZTK-OT-WindowNbrLeaf"}, [] { return GetNumAnteF(); }, 3},
  });
}

// One row of the width2 table: the leaf count stored before the panel is reshown, the state
// planted in the field and the state expected after showing.
struct Width2Case {
  int storedLeaves;
  bool enabledBefore;  // as the field stood before the panel was shown again
  bool enabledAfter;
};

TEST_F(DoorWindowPanelTest, ShowingTheDoorPanelEnablesWidth2ForTwoLeavesOnly) {
  // From the table, showing the panel forces width2 on for 2 leaves and off for 1 and -1, whatever
  // state it had. For 3, 0 and the lowest int, the field keeps the state planted before showing.
  const Width2Case cases[] = {
      {1, true, false},   {1, false, false},
      {2, false, true},   {2, true, true},
      {3, true, true},    {3, false, false},
      {0, true, true},    {0, false, false},
      {-1, false, false}, {std::numeric_limits<int>::min(), true, true},
  };
  // The panel is shown once before the loop, so the hide at the top of each pass always acts on a
  // shown panel.
  auto panel = PortaViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  for (const Width2Case& c : cases) {
    SCOPED_TRACE(c.storedLeaves);
    SCOPED_TRACE(c.enabledBefore);
    // The enabled state and the leaf count are planted while the panel is hidden, so the next show
    // must read both fresh.
    panel->hide();
    panel->width2->setEnabled(c.enabledBefore);
    SetNumAnte(c.storedLeaves);
    ASSERT_TRUE(panel->show());
    EXPECT_EQ(panel->width2->isEnabled(), c.enabledAfter);
  }
}

TEST_F(DoorWindowPanelTest, ChoosingOneLeafDisablesWidth2AtOnceAndTwoEnablesIt) {
  // Starting at two leaves means width2 begins enabled, so the first selection below is a real
  // change.
  SetNumAnte(2);
  auto panel = PortaViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  ASSERT_TRUE(panel->width2->isEnabled());
  // Segment 0 is one leaf and segment 1 is two, matching the 1 → "0" and 2 → "1" mapping in the
  // display test. The selection writes the setting and toggles width2 without the panel being
  // reshown.
  ASSERT_TRUE(panel->singleDoubleControl->userSelectSegment(0));
  EXPECT_EQ(GetNumAnte(), 1);
  EXPECT_FALSE(panel->width2->isEnabled());
  EXPECT_FALSE(panel->width2->userType("900"));  // a disabled field takes no typing
  ASSERT_TRUE(panel->singleDoubleControl->userSelectSegment(1));
  EXPECT_EQ(GetNumAnte(), 2);
  EXPECT_TRUE(panel->width2->isEnabled());
}

struct CountCase {
  std::string typed;
  std::int32_t stored;
  std::string shown;  // once editing has ended
};

TEST_F(DoorWindowPanelTest, TheWindowsLeafCountIsTruncatedTowardZeroAndSaturated) {
  // Fractions are cut toward zero, so -1.5 stores -1, not the -2 that flooring would give, and 0.9
  // stores 0. Values beyond 32 bits stop at 2147483647 or -2147483648. After editing, the field is
  // rewritten with the integer that was stored.
  const CountCase cases[] = {
      {"2.7", 2, "2"},
      {"-1.5", -1, "-1"},
      {"0.9", 0, "0"},
      {"4", 4, "4"},
      {"99999999999", std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {"-99999999999", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  auto panel = FinestraViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // None of the cases stores 7, so a typed value that failed to write would show up as a
    // leftover 7.
    SetNumAnteF(7);
    ASSERT_TRUE(panel->openingNbr->userType(c.typed));
    EXPECT_EQ(GetNumAnteF(), c.stored);
    EXPECT_EQ(panel->openingNbr->stringValue(), c.shown);
  }
}

// Pins the undefined conversion of a count that is not a number.
TEST_F(DoorWindowPanelTest, ALeafCountThatIsNotANumberStoresZero) {
  auto panel = FinestraViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  SetNumAnteF(7);
  // NaN is put straight into the field's value and the action is fired by hand, instead of going
  // through userType. The expected 0 differs from the preset 7, so the write is visible.
  panel->openingNbr->setUnitValue(std::nan(""));
  ASSERT_TRUE(panel->openingNbr->sendAction());
  EXPECT_EQ(GetNumAnteF(), 0);
}

}  // namespace
}  // namespace pdtest
