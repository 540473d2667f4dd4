// Drawing the door preview through the door's opening kind.
#include "ostrana/popovers/porta_popover_draw.h"

#include "host/sdk/drawing_tool.h"
#include "ostrana/openings/opening_kinds.h"
#include "ostrana/popovers/opening_preview.h"
#include "ostrana/popovers/porta_popover.h"

double PortaPopoverOpeningWidth(const CPortaDefaults& block) {
  return MakePortaKind(block)->Rules().fixedWidth;
}

void PortaPopoverDraw::drawRect(const kit::Rect& dirty) {
  kit::View::drawRect(dirty);
  // The drawing of the moment: the one the popover was made with may have closed since.
  thePDDBPopover = tool != nullptr ? tool->db() : nullptr;
  DrawOpeningPreview(*this, dirty, thePDDBPopover, *MakePortaKind(tmpDefaultsPopover));
}
