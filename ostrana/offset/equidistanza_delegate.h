// The delegate of the offset tool. Until the tool's steps are built it keeps the host's defaults
// beside the suite's logged lifetime and Option flag, so that the palette holds it.
#pragma once

#include "foundation/with_panels.h"
#include "ostrana/ostrana_delegate.h"
#include "ostrana/panels/equidistanza_view_controller.h"

class EquidistanzaDelegate
    : public WithPanelAndPopover<EquidistanzaViewController, EquidistanzaViewController,
                                 OstranaDelegate> {
 public:
  EquidistanzaDelegate();
  ~EquidistanzaDelegate() override;
};
