// The delegate of the window tool. Until the tool's steps are built it keeps the host's defaults
// beside the suite's logged lifetime and Option flag, so that the palette holds it.
#pragma once

#include "foundation/with_panels.h"
#include "ostrana/ostrana_delegate.h"
#include "ostrana/panels/finestra_view_controller.h"
#include "ostrana/popovers/finestra_popover.h"

class FinestraDelegate
    : public WithPanelAndPopover<FinestraViewController, FinestraPopoverViewController,
                                 OstranaDelegate> {
 public:
  FinestraDelegate();
  ~FinestraDelegate() override;
};
