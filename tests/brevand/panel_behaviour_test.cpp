// What Brevand's panels convert and when they show a change: real-world sizes at any scale,
// slope and angle, side counts, the shared guide switch, the popover instance, and the origins
// panel's slider and pen width.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>

#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"
#include "brevand/tools/rectangle_tools.h"
#include "host/kit/button.h"
#include "host/kit/notification_center.h"
#include "host/kit/pop_up_button.h"
#include "host/kit/slider.h"
#include "host/kit/text_field.h"
#include "tests/brevand/panel_fixture.h"

namespace pdtest {
namespace {

constexpr double k1000mm = 2834.6456692913384;

using PanelBehaviourTest = PanelFixture;

TEST_F(PanelBehaviourTest, LengthsShowAndStoreAtRealSizeWhateverTheDrawingScale) {
  setUnits(PDUnitSystem::kMetres, 50);
  SetQuotaRettangoloFisso(k1000mm);
  auto panel = RettangoloFissoViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  auto* zHeight = control(*panel, "zHeight");
  EXPECT_EQ(zHeight->stringValue(), "1 m");  // not its size on the sheet at 1:50

  kit::NotificationCenter::defaultCenter().post(kit::NSControlTextDidEndEditingNotification,
                                                zHeight);
  EXPECT_EQ(zHeight->stringValue(), "1 m");

  ASSERT_TRUE(zHeight->userType("2.5 m"));
  EXPECT_DOUBLE_EQ(GetQuotaRettangoloFisso(), 2.5 * k1000mm);
  EXPECT_EQ(zHeight->stringValue(), "2.5 m");
}

struct SlopeCase {
  std::string outlet;  // the field typed into
  std::string text;
  double angle;            // stored
  std::string angleShown;  // by the angle field afterwards
  std::string slopeShown;  // by the slope field afterwards
};

TEST_F(PanelBehaviourTest, SlopeAndAngleFollowEachOtherAndOnlyTheAngleIsStored) {
  const SlopeCase cases[] = {
      {"slope", "100", std::numbers::pi / 4, "45°", "100%"},
      {"slope", "-50", std::atan(-0.5), "-26.57°", "-50%"},
      {"angle", "0", 0.0, "0°", "0%"},
      {"angle", "45°", std::numbers::pi / 4, "45°", "100%"},
  };
  auto panel = LineaInclinataAngoloViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(c.outlet + " " + c.text);
    SetAngoloLineaInclinataAngolo(1.0);  // a value none of the cases leaves
    ASSERT_TRUE(control(*panel, c.outlet)->userType(c.text));
    EXPECT_NEAR(GetAngoloLineaInclinataAngolo(), c.angle, 1e-12);
    EXPECT_EQ(control(*panel, "angle")->stringValue(), c.angleShown);
    EXPECT_EQ(control(*panel, "slope")->stringValue(), c.slopeShown);
  }
}

struct SidesCase {
  std::string text;
  std::int8_t stored;
  std::string shown;  // once editing ends
};

TEST_F(PanelBehaviourTest, SideCountIsTruncatedThenKeepsItsLowEightBits) {
  const SidesCase cases[] = {
      {"7.9", 7, "7"},
      {"200", -56, "200"},
      {"-3.9", -3, "-3"},
      {"127", 127, "127"},
      // Beyond 32 bits: saturated to 2147483647 before the low eight bits are kept.
      {"1000000000000", -1, "2147483647"},
  };
  auto panel = PoligonoRegolareViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  auto* sides = control(*panel, "sides");
  for (const SidesCase& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(sides->userType(c.text));
    EXPECT_EQ(GetNumLatiPoligonoRegolare(), c.stored);
    EXPECT_EQ(sides->stringValue(), c.shown);
  }
}

// Regression: a side count that is not a number reached a plain conversion to int (undefined).
TEST_F(PanelBehaviourTest, SideCountThatIsNotANumberStoresZero) {
  auto panel = PoligonoRegolareFissoViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  auto* sides = control(*panel, "sides");
  sides->setUnitValue(std::numeric_limits<double>::quiet_NaN());
  ASSERT_TRUE(sides->sendAction());
  EXPECT_EQ(GetNumLatiPoligonoRegolareFisso(), 0);
  kit::NotificationCenter::defaultCenter().post(kit::NSControlTextDidEndEditingNotification, sides);
  EXPECT_EQ(sides->stringValue(), "0");
}

// Regression: an infinite or out-of-range side count reached a plain conversion to int
// (undefined); it saturates at the 32-bit limits, whose low eight bits are then kept.
TEST_F(PanelBehaviourTest, SideCountBeyondThirtyTwoBitsSaturatesBeforeItsLowByteIsKept) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::int8_t stored;  // low byte of 2147483647 is -1, of -2147483648 is 0
    std::string shown;   // once editing ends
  };
  const Case cases[] = {
      {kInf, -1, "2147483647"},
      {-kInf, 0, "-2147483648"},
      {1e300, -1, "2147483647"},
      {-1e300, 0, "-2147483648"},
  };
  auto panel = PoligonoRegolareViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  auto* sides = control(*panel, "sides");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetNumLatiPoligonoRegolare(5);
    sides->setUnitValue(c.value);
    ASSERT_TRUE(sides->sendAction());
    EXPECT_EQ(GetNumLatiPoligonoRegolare(), c.stored);
    kit::NotificationCenter::defaultCenter().post(kit::NSControlTextDidEndEditingNotification,
                                                  sides);
    EXPECT_EQ(sides->stringValue(), c.shown);
  }
}

TEST_F(PanelBehaviourTest, StoredAnchorCodeSelectsItsItemAndAnUnknownOneSelectsNone) {
  auto panel = RettangoloFissoViewController::controllerForTool(&tool_);
  ASSERT_TRUE(panel->show());
  auto* popUp = control<kit::PopUpButton>(*panel, "ancoraggio");
  EXPECT_EQ(popUp->indexOfSelectedItem(), 4);  // the fixed rectangle's default
  const std::pair<std::int8_t, long> cases[] = {{8, 8}, {0, 0}, {9, -1}, {-1, -1}};
  for (const auto& [code, item] : cases) {
    SetAncoraggioRettangoloFisso(code);
    panel->hide();
    ASSERT_TRUE(panel->show());
    EXPECT_EQ(popUp->indexOfSelectedItem(), item) << int(code);
  }
}

TEST_F(PanelBehaviourTest, GuideCheckboxSwitchesEveryToolAndOtherPanelsShowItWhenShownAgain) {
  auto rectangle = RettangoloViewController::controllerForTool(&tool_);
  auto point = PuntoViewController::controllerForTool(&tool_);
  ASSERT_TRUE(rectangle->show());
  ASSERT_TRUE(point->show());
  auto* pointGuide = control<kit::Button>(*point, "guideVisibiliBtn");
  ASSERT_TRUE(control<kit::Button>(*rectangle, "guidLineVisibleBtn")->userInput("off"));
  EXPECT_FALSE(GetGuideVisibili());
  EXPECT_EQ(pointGuide->state(), kit::Button::On);  // not before it is shown again
  point->hide();
  ASSERT_TRUE(point->show());
  EXPECT_EQ(pointGuide->state(), kit::Button::Off);
  ASSERT_TRUE(pointGuide->userInput("on"));
  EXPECT_TRUE(GetGuideVisibili());
}

TEST_F(PanelBehaviourTest, DelegateMakesEachInstanceOnceAndThePopoverDoesNotRefreshAShownPanel) {
  RettangoloFissoDelegate delegate;
  CPDDrawingTool tool(&delegate);
  tool.setDB(&db_);
  kit::ViewController* settings = delegate.toolSettingsViewController();
  kit::ViewController* popover = delegate.toolSettingsPopoverViewController();
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(popover, nullptr);
  EXPECT_NE(settings, popover);
  EXPECT_EQ(delegate.toolSettingsViewController(), settings);
  EXPECT_EQ(delegate.toolSettingsPopoverViewController(), popover);

  ASSERT_TRUE(settings->show());
  ASSERT_TRUE(popover->show());
  ASSERT_TRUE(control(*popover, "width")->userType("2500 mm"));
  EXPECT_DOUBLE_EQ(GetLarghezzaRettangoloFisso(), 2.5 * k1000mm);
  EXPECT_EQ(control(*settings, "width")->stringValue(), "1000 mm");
  settings->hide();
  ASSERT_TRUE(settings->show());
  EXPECT_EQ(control(*settings, "width")->stringValue(), "2500 mm");
}

TEST_F(PanelBehaviourTest, OriginsSliderShowsWholePercentAndStoresTheOpacity) {
  auto panel = OriginiViewController::controllerForTool(&tool_);
  EXPECT_EQ(panel->nibName(), "OriginiView");
  ASSERT_TRUE(panel->show());
  EXPECT_EQ(panel->trasparenzaValue->stringValue(), "50");  // the default opacity 0.5
  const kit::Value::Dictionary before = domain();
  ASSERT_TRUE(panel->trasparenzaSlider->userMoveTo(37.5));
  EXPECT_EQ(panel->trasparenzaValue->stringValue(), "37");
  EXPECT_EQ(changedKeys(before, domain()), std::set<std::string>{"ZTK-BV-BaseLineTransparence"});
  EXPECT_DOUBLE_EQ(GetTransparentBaseLineValue(), 0.375);
}

TEST_F(PanelBehaviourTest, OriginsWidthPopUpShowsTheStoredWidthAndStoresTheChosenOne) {
  // Stored width, then the item shown: item i is width i + 1; any other width selects none.
  const std::pair<std::int32_t, long> cases[] = {
      {4, 3},
      {1, 0},
      {8, 7},
      {0, -1},
      {9, -1},
      // Regression: the width minus one overflowed 32 bits here.
      {std::numeric_limits<std::int32_t>::min(), -1},
  };
  auto panel = OriginiViewController::controllerForTool(&tool_);
  for (const auto& [width, item] : cases) {
    SetSpessoreLineeBase(width);
    panel->hide();
    ASSERT_TRUE(panel->show());
    EXPECT_EQ(panel->menuLineWidth->indexOfSelectedItem(), item) << width;
  }
  const kit::Value::Dictionary before = domain();
  ASSERT_TRUE(panel->menuLineWidth->userSelectItem(0));
  EXPECT_EQ(changedKeys(before, domain()), std::set<std::string>{"ZTK-BV-BaseLineWidth"});
  EXPECT_EQ(GetSpessoreLineeBase(), 1);
}

}  // namespace
}  // namespace pdtest
