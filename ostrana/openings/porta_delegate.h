// The delegate of the door tool. Until the tool's steps are built it keeps the host's defaults
// beside the suite's logged lifetime and Option flag, so that the palette holds it.
#pragma once

#include "foundation/with_panels.h"
#include "ostrana/ostrana_delegate.h"
#include "ostrana/panels/porta_view_controller.h"
#include "ostrana/popovers/porta_popover.h"

class PortaDelegate
    : public WithPanelAndPopover<PortaViewController, PortaPopoverViewController, OstranaDelegate> {
 public:
  PortaDelegate();
  ~PortaDelegate() override;
};
