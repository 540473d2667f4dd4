// The suite's delegate base and its panel holder: the construction and destruction log lines, the
// Option flag, and a settings panel and popover of different classes made once each.
#include "foundation/tool_delegate_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/with_panels.h"
#include "host/kit/events.h"
#include "host/kit/log.h"

namespace {

// Exposes the protected Option flag and logs its destruction, so the base's log lines can be
// checked under the derived class name.
class Probe : public ToolDelegateBase {
 public:
  Probe() : ToolDelegateBase("Probe") {}
  ~Probe() override { logDestruction(); }
  bool option() const { return optionDown; }
};

// Two controller classes whose controllerForTool counts what it made and for which tool.
template <int Kind>
class Controller : public kit::ViewController {
 public:
  // Kind only sets the nib name, "Nib1" or "Nib2", and makes Panel and Popover distinct types.
  explicit Controller(CPDDrawingTool* forTool)
      : kit::ViewController("Nib" + std::to_string(Kind), nullptr), tool(forTool) {}
  // Counts each controller made, so the test can tell a cached controller from a new one.
  static std::unique_ptr<Controller> controllerForTool(CPDDrawingTool* forTool) {
    ++made;
    return std::make_unique<Controller>(forTool);
  }
  CPDDrawingTool* tool;
  // As an inline static of a class template, each instantiation keeps its own counter.
  static inline int made = 0;
};
using Panel = Controller<1>;
using Popover = Controller<2>;

class WithBoth : public WithPanelAndPopover<Panel, Popover, ToolDelegateBase> {
 public:
  WithBoth() : WithPanelAndPopover("WithBoth") {}
  ~WithBoth() override { logDestruction(); }
};

TEST(ToolDelegateBaseTest, LogsItsConstructionAndDestructionUnderItsClassName) {
  kit::LogCapture log;
  { Probe probe; }
  // The base writes "Class::Class()" when built and logDestruction writes "Class::~Class()".
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Probe::Probe()", "Probe::~Probe()"}));
}

TEST(ToolDelegateBaseTest, TracksOptionFromTheFlagsAndFromTheCurrentModifiersAtBeginEditing) {
  Probe probe;
  EXPECT_FALSE(probe.option());
  // Option is read from its own bit, whatever other modifiers are down.
  probe.handleFlagsChanged(kit::kOptionKeyMask | kit::kShiftKeyMask);
  EXPECT_TRUE(probe.option());
  probe.handleFlagsChanged(kit::kShiftKeyMask);
  EXPECT_FALSE(probe.option());
  // toolBeginEditing takes Option from the current modifier flags rather than from the last flags
  // event.
  kit::setModifierFlags(kit::kOptionKeyMask);
  probe.toolBeginEditing();
  EXPECT_TRUE(probe.option());
  // Cleared again so that the false result comes from the modifiers and no held Option leaks into
  // other tests.
  kit::setModifierFlags(0);
  probe.toolBeginEditing();
  EXPECT_FALSE(probe.option());
}

TEST(WithPanelAndPopoverTest, MakesEachOfItsTwoClassesOnceForTheDelegatesTool) {
  // The counters are static and live across tests, so they are reset first.
  Panel::made = 0;
  Popover::made = 0;
  WithBoth delegate;
  // The controllers are made with the tool that holds this delegate.
  CPDDrawingTool tool(&delegate);
  kit::ViewController* settings = delegate.toolSettingsViewController();
  kit::ViewController* popover = delegate.toolSettingsPopoverViewController();
  ASSERT_NE(dynamic_cast<Panel*>(settings), nullptr);
  ASSERT_NE(dynamic_cast<Popover*>(popover), nullptr);
  EXPECT_EQ(dynamic_cast<Panel*>(settings)->tool, &tool);
  EXPECT_EQ(dynamic_cast<Popover*>(popover)->tool, &tool);
  // A second request returns the same object, and the counters staying at 1 confirm that nothing
  // new was made.
  EXPECT_EQ(delegate.toolSettingsViewController(), settings);
  EXPECT_EQ(delegate.toolSettingsPopoverViewController(), popover);
  EXPECT_EQ(Panel::made, 1);
  EXPECT_EQ(Popover::made, 1);
}

}  // namespace
