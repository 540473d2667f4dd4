// Ostrana's delegates on the suite's delegate base: their log lines, the modal-options answer,
// and the hand-test delegate's rectangle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/kit/events.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"
#include "ostrana/cursor/tool_delegate.h"
#include "ostrana/offset/equidistanza_delegate.h"
#include "ostrana/openings/finestra_delegate.h"
#include "ostrana/openings/porta_delegate.h"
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
    kit::AudioCapture audio;
    EXPECT_TRUE(delegate->hasModalOptions());
    EXPECT_TRUE(audio.played().empty());
    EXPECT_TRUE(delegate->modalOptions());
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_EQ(audio.played()[0].path,
              builtBundle("Ostrana")->resourcePath() + "/No Obj Sound.aiff");
  }
}

// Until their tools are built the three tools keep the host's answers.
TEST_F(OstranaDelegateTest, TheToolDelegatesKeepTheHostsDefaults) {
  for (const DelegateCase& c : kDelegates) {
    // The offset tool is built: its own tests cover its snapping, handler and panels.
    if (std::string(c.className) == "ToolDelegate" ||
        std::string(c.className) == "EquidistanzaDelegate") {
      continue;
    }
    SCOPED_TRACE(c.className);
    std::unique_ptr<OstranaDelegate> delegate = c.make();
    CPDDrawingToolDelegate host;
    EXPECT_EQ(delegate->allowSnappingToEntryPoints(), host.allowSnappingToEntryPoints());
    EXPECT_EQ(delegate->toolSettingsViewController(), nullptr);
    EXPECT_EQ(delegate->toolSettingsPopoverViewController(), nullptr);
    EXPECT_EQ(delegate->createEditHandler(), nullptr);
  }
}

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
  run.driver().flagsChanged(kit::kOptionKeyMask);
  run.twoClicks(PDTPoint<double>(10, 20), PDTPoint<double>(40, 60));
  ASSERT_EQ(run.driver().committed().size(), 1u);
  EXPECT_EQ(run.driver().committed()[0].UnRtRect(), PDTRect<double>(-20, -20, 60, 40));
}

}  // namespace
}  // namespace pdtest
