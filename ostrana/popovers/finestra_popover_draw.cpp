// Drawing the window preview through the window's opening kind.
#include "ostrana/popovers/finestra_popover_draw.h"

#include <algorithm>

#include "host/sdk/drawing_tool.h"
#include "ostrana/openings/opening_kinds.h"
#include "ostrana/popovers/finestra_popover.h"
#include "ostrana/popovers/opening_preview.h"

void FinestraPopoverDraw::drawRect(const kit::Rect& dirty) {
  kit::View::drawRect(dirty);
  // The drawing of the moment: the one the popover was made with may have closed since.
  thePDDBFPopover = tool != nullptr ? tool->db() : nullptr;
  CFinestraDefaults block = tmpDefaultsFPopover;
  // Zero or negative counts are stored as typed; the preview shows at least one leaf.
  block.NumAnteF = std::max(block.NumAnteF, 1);
  DrawOpeningPreview(*this, dirty, thePDDBFPopover, *MakeFinestraKind(block));
}
