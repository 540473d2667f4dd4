// The settings panel and the popover panel of a Brevand tool: two instances of the tool's panel
// class, made for the tool's drawing tool on the host's first request for each.
#pragma once

#include <memory>

#include "host/kit/view_controller.h"
#include "host/sdk/drawing_tool.h"

// `Base` (a delegate class) with the two panel getters of `Panel`, whose controllerForTool makes
// a panel. The delegate owns both panels; they live as long as it does.
template <class Panel, class Base>
class WithPanels : public Base {
 public:
  using Base::Base;

  // host: when it shows the tool's settings area. The delegate keeps ownership.
  kit::ViewController* toolSettingsViewController() override { return panel(settings_); }
  // host: when it shows the tool's settings popover: a second instance of the same class.
  kit::ViewController* toolSettingsPopoverViewController() override { return panel(popover_); }

 private:
  kit::ViewController* panel(std::unique_ptr<Panel>& slot) {
    if (!slot) {
      slot = Panel::controllerForTool(this->tool);
    }
    return slot.get();
  }

  std::unique_ptr<Panel> settings_;
  std::unique_ptr<Panel> popover_;
};
