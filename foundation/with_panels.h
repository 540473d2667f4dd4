// The settings panel and the popover of a tool delegate, each made for the delegate's drawing tool
// on the host's first request and kept while the delegate lives.
#pragma once

#include <memory>

#include "host/kit/view_controller.h"
#include "host/sdk/drawing_tool.h"

// `Base` (a delegate class) with the host's two panel getters: the settings panel of class `Panel`
// and the popover of class `Popover` (the same class for tools that show one panel twice). Each
// class's controllerForTool(tool) makes one. The delegate owns both.
template <class Panel, class Popover, class Base>
class WithPanelAndPopover : public Base {
 public:
  using Base::Base;

  // host: when it shows the tool's settings area. The delegate keeps ownership.
  kit::ViewController* toolSettingsViewController() override { return made(settings_); }
  // host: when it shows the tool's settings popover. The delegate keeps ownership.
  kit::ViewController* toolSettingsPopoverViewController() override { return made(popover_); }

 private:
  template <class Controller>
  kit::ViewController* made(std::unique_ptr<Controller>& slot) {
    if (!slot) {
      slot = Controller::controllerForTool(this->tool);
    }
    return slot.get();
  }

  std::unique_ptr<Panel> settings_;
  std::unique_ptr<Popover> popover_;
};

// `Base` with only the host's popover getter: the popover of class `Popover`, made by its
// controllerForTool(tool) on the host's first request and owned by the delegate.
template <class Popover, class Base>
class WithPopover : public Base {
 public:
  using Base::Base;

  // host: when it shows the tool's settings popover. The delegate keeps ownership.
  kit::ViewController* toolSettingsPopoverViewController() override {
    if (!popover_) {
      popover_ = Popover::controllerForTool(this->tool);
    }
    return popover_.get();
  }

 private:
  std::unique_ptr<Popover> popover_;
};
