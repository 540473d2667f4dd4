// The settings panel and the popover panel of a Brevand tool: two instances of the tool's panel
// class, made for the tool's drawing tool on the host's first request for each.
#pragma once

#include "foundation/with_panels.h"

// `Base` (a delegate class) with the two panel getters of `Panel`, whose controllerForTool makes
// a panel. The delegate owns both panels; they live as long as it does.
template <class Panel, class Base>
class WithPanels : public WithPanelAndPopover<Panel, Panel, Base> {
 public:
  using WithPanelAndPopover<Panel, Panel, Base>::WithPanelAndPopover;
};
