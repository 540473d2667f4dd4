// A fixture for Ostrana's settings panels: the shared panel fixture with Ostrana's bundle, and
// the two table checks every panel takes: what each control shows, and what each action writes.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>

#include "host/kit/pop_up_button.h"
#include "host/kit/segmented_control.h"
#include "tests/support/panel_fixture.h"

namespace pdtest {

// A control shown from its setting: `store` writes the setting before the panel is shown.
struct ShowCase {
  std::function<void()> store;
  std::string outlet;
  std::string expected;  // as shownBy gives it
};

// A control worked as a user does: exactly `key` changes, and `read` then gives `expected`.
struct ActionCase {
  std::string outlet;
  std::string input;  // as pdhost's set command gives it
  std::set<std::string> keys;
  std::function<double()> read;
  double expected;
};

class OstranaPanelFixture : public PluginPanelFixture {
 protected:
  OstranaPanelFixture() : PluginPanelFixture("Ostrana") {}

  // What a control shows: a segment or item index, a button's state, or a field's text.
  static std::string shownBy(const kit::ViewController& panel, const std::string& outlet) {
    const kit::Object* object = panel.nibObjectForOutlet(outlet);
    if (const auto* segments = dynamic_cast<const kit::SegmentedControl*>(object)) {
      return std::to_string(segments->selectedSegment());
    }
    if (const auto* popUp = dynamic_cast<const kit::PopUpButton*>(object)) {
      return std::to_string(popUp->indexOfSelectedItem());
    }
    const auto* control = dynamic_cast<const kit::Control*>(object);
    return control != nullptr ? control->stringValue() : "(no control)";
  }

  // Each case on a new panel of class `Panel`, shown after the case's setting is stored.
  template <class Panel>
  void expectShown(std::initializer_list<ShowCase> cases) {
    for (const ShowCase& c : cases) {
      SCOPED_TRACE(c.outlet + " " + c.expected);
      c.store();
      auto panel = Panel::controllerForTool(&tool_);
      ASSERT_TRUE(panel->show());
      EXPECT_EQ(shownBy(*panel, c.outlet), c.expected);
    }
  }

  // Each case on a new, shown panel of class `Panel`.
  template <class Panel>
  void expectActions(std::initializer_list<ActionCase> cases) {
    for (const ActionCase& c : cases) {
      SCOPED_TRACE(c.outlet + " " + c.input);
      auto panel = Panel::controllerForTool(&tool_);
      ASSERT_TRUE(panel->show());
      const auto before = domain();
      auto* control = dynamic_cast<kit::Control*>(panel->nibObjectForOutlet(c.outlet));
      ASSERT_NE(control, nullptr);
      ASSERT_TRUE(control->userInput(c.input));
      EXPECT_EQ(changedKeys(before, domain()), c.keys);
      EXPECT_DOUBLE_EQ(c.read(), c.expected);
    }
  }
};

}  // namespace pdtest
