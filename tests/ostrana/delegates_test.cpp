// Ostrana's delegates on the suite's delegate base: their log lines, the modal-options answer,
// and the hand-test delegate's rectangle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/kit/events.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"
#include "ostrana/cursor/tool_delegate.h"
#include "ostrana/edit_handlers.h"
#include "ostrana/offset/equidistanza_delegate.h"
#include "ostrana/openings/finestra_delegate.h"
#include "ostrana/openings/porta_delegate.h"
#include "ostrana/panels/equidistanza_view_controller.h"
#include "ostrana/panels/finestra_view_controller.h"
#include "ostrana/panels/porta_view_controller.h"
#include "tests/support/tool_run.h"

namespace pdtest {
namespace {

class OstranaDelegateTest : public PluginToolTest {
 protected:
  OstranaDelegateTest() : PluginToolTest("Ostrana") {}
};

struct DelegateCase {
  const char* className;
  std::function<std::unique_ptr<OstranaDelegate>()> make;
};

const DelegateCase kDelegates[] = {
    {"PortaDelegate", [] { return std::make_unique<PortaDelegate>(); }},
    {"FinestraDelegate", [] { return std::make_unique<FinestraDelegate>(); }},
    {"EquidistanzaDelegate", [] { return std::make_unique<EquidistanzaDelegate>(); }},
    {"ToolDelegate", [] { return std::make_unique<ToolDelegate>(); }},
};

// The capture starts before construction so that the constructor's line is the only entry;
// resetting the pointer then forces the destructor's line, giving, for example,
// "PortaDelegate::PortaDelegate()" followed by "PortaDelegate::~PortaDelegate()".
TEST_F(OstranaDelegateTest, EachDelegateLogsItsConstructionAndDestructionByItsClassName) {
  for (const DelegateCase& c : kDelegates) {
    SCOPED_TRACE(c.className);
    const std::string name = c.className;
    kit::LogCapture log;
    std::unique_ptr<OstranaDelegate> delegate = c.make();
    EXPECT_EQ(log.lines(), std::vector<std::string>{name + "::" + name + "()"});
    EXPECT_STREQ(delegate->className(), c.className);
    delegate.reset();
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{name + "::" + name + "()", name + "::~" + name + "()"}));
  }
}

TEST_F(OstranaDelegateTest, ModalOptionsPlayTheNoObjectCueFromOstranasBundleAndAnswerTrue) {
  for (const DelegateCase& c : kDelegates) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<OstranaDelegate> delegate = c.make();
    // Audio is captured only after the delegate exists, so sounds made while constructing it are
    // not counted. Asking hasModalOptions must stay silent, while modalOptions must play exactly
    // one cue.
    kit::AudioCapture audio;
    EXPECT_TRUE(delegate->hasModalOptions());
    EXPECT_TRUE(audio.played().empty());
    EXPECT_TRUE(delegate->modalOptions());
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_EQ(audio.played()[0].path,
              builtBundle("Ostrana")->resourcePath() + "/No Obj Sound.aiff");
  }
}

// Each tool is built inside a ToolRun so that its panel can be checked against that run's tool.
// The nib name matches the panel's class name, and a second request must return the same pointer.
TEST_F(OstranaDelegateTest, EachToolMakesItsSettingsPanelOnceForItsDrawingTool) {
  ToolRun door(std::make_unique<PortaDelegate>());
  ToolRun window(std::make_unique<FinestraDelegate>());
  ToolRun offset(std::make_unique<EquidistanzaDelegate>());
  const std::pair<ToolRun*, std::string> runs[] = {{&door, "PortaViewController"},
                                                   {&window, "FinestraViewController"},
                                                   {&offset, "EquidistanzaViewController"}};
  for (const auto& [run, nibName] : runs) {
    SCOPED_TRACE(nibName);
    kit::ViewController* panel = run->delegate().toolSettingsViewController();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->nibName(), nibName);
    // The reference cast throws if the panel is not an OstranaPanel, which fails the test instead
    // of dereferencing the wrong type.
    EXPECT_EQ(dynamic_cast<OstranaPanel&>(*panel).tool(), &run->tool());
    EXPECT_EQ(run->delegate().toolSettingsViewController(), panel);
  }
  // The concrete type is checked only for door and window here; the offset panel's concrete type
  // is checked by the popover test below.
  EXPECT_NE(dynamic_cast<PortaViewController*>(door.delegate().toolSettingsViewController()),
            nullptr);
  EXPECT_NE(dynamic_cast<FinestraViewController*>(window.delegate().toolSettingsViewController()),
            nullptr);
}

TEST_F(OstranaDelegateTest, TheOffsetToolsPopoverIsASecondInstanceOfItsPanel) {
  ToolRun offset(std::make_unique<EquidistanzaDelegate>());
  kit::ViewController* panel = offset.delegate().toolSettingsViewController();
  kit::ViewController* popover = offset.delegate().toolSettingsPopoverViewController();
  ASSERT_NE(dynamic_cast<EquidistanzaViewController*>(popover), nullptr);
  // The popover is a separate object from the settings panel, yet it is bound to the same tool.
  EXPECT_NE(popover, panel);
  EXPECT_EQ(dynamic_cast<EquidistanzaViewController&>(*popover).tool(), &offset.tool());
  EXPECT_EQ(offset.delegate().toolSettingsPopoverViewController(), popover);
}

// No ToolRun is used here, so these popovers are requested from bare delegates. Their nib names
// differ from the settings panels' names.
TEST_F(OstranaDelegateTest, DoorAndWindowMakeTheirPopoverOnFirstRequestAndKeepIt) {
  struct Case {
    std::unique_ptr<OstranaDelegate> delegate;
    std::string nib;
  };
  Case cases[] = {{std::make_unique<PortaDelegate>(), "PortaPopoverViewController"},
                  {std::make_unique<FinestraDelegate>(), "FinestraPopoverViewController"}};
  for (Case& c : cases) {
    kit::ViewController* popover = c.delegate->toolSettingsPopoverViewController();
    ASSERT_NE(popover, nullptr) << c.nib;
    EXPECT_EQ(popover->nibName(), c.nib);
    EXPECT_EQ(c.delegate->toolSettingsPopoverViewController(), popover);
  }
}

// The door and window tools take no entry points and edit the distance in the numeric panel.
TEST_F(OstranaDelegateTest, TheOpeningToolsOfferTheDistanceEditHandler) {
  // The loop walks the shared table and skips every delegate except the two opening tools.
  for (const DelegateCase& c : kDelegates) {
    const std::string name = c.className;
    if (name != "PortaDelegate" && name != "FinestraDelegate") {
      continue;
    }
    SCOPED_TRACE(name);
    std::unique_ptr<OstranaDelegate> delegate = c.make();
    EXPECT_FALSE(delegate->allowSnappingToEntryPoints());
    // createEditHandler hands back a shared pointer, so the check uses a shared-pointer cast and
    // passes only for a DistEditHandler.
    EXPECT_NE(std::dynamic_pointer_cast<DistEditHandler>(delegate->createEditHandler()), nullptr);
  }
}

// The first click at (10,20) and a move to (40,60) give one rectangle preview with nothing
// committed yet. The second click commits the rectangle, whose expected corners read 20,10,60,40
// from those two points.
TEST_F(OstranaDelegateTest, TheTestDelegateDrawsARectangleOverItsFirstTwoPoints) {
  ToolRun run(std::make_unique<ToolDelegate>());
  run.driver().click(PDTPoint<double>(10, 20));
  run.driver().move(PDTPoint<double>(40, 60));
  ASSERT_EQ(run.driver().lastPreview().size(), 1u);
  EXPECT_EQ(run.driver().lastPreview()[0].ObjectType(), kRectObj);
  EXPECT_TRUE(run.driver().committed().empty());
  run.driver().click(PDTPoint<double>(40, 60));
  ASSERT_EQ(run.driver().committed().size(), 1u);
  const PDObject& rectangle = run.driver().committed()[0];
  EXPECT_EQ(rectangle.ObjectType(), kRectObj);
  EXPECT_EQ(rectangle.UnRtRect(), PDTRect<double>(20, 10, 60, 40));
}

TEST_F(OstranaDelegateTest, WithOptionHeldTheTestDelegatesRectangleIsCentredOnTheFirstPoint) {
  ToolRun run(std::make_unique<ToolDelegate>());
  // The modifier is set before both clicks so that it is already held when the second click
  // commits.
  run.driver().flagsChanged(kit::kOptionKeyMask);
  run.twoClicks(PDTPoint<double>(10, 20), PDTPoint<double>(40, 60));
  ASSERT_EQ(run.driver().committed().size(), 1u);
  // Centred on (10,20), the second point (40,60) lies 30 and 40 away. Mirroring those distances
  // gives -20 to 40 on one axis and -20 to 60 on the other, hence (-20,-20,60,40).
  EXPECT_EQ(run.driver().committed()[0].UnRtRect(), PDTRect<double>(-20, -20, 60, 40));
}

}  // namespace
}  // namespace pdtest
