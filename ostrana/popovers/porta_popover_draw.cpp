// Drawing the door preview with the door symbol builders.
#include "ostrana/popovers/porta_popover_draw.h"

#include "host/sdk/drawing_tool.h"
#include "ostrana/builders/centre_line.h"
#include "ostrana/builders/door_symbol.h"
#include "ostrana/builders/wall_cut.h"
#include "ostrana/popovers/opening_preview.h"
#include "ostrana/popovers/porta_popover.h"

double PortaPopoverOpeningWidth(const CPortaDefaults& block) {
  return block.Larghezza1 + (block.NumAnte == 2 ? block.Larghezza2 : 0.0);
}

void PortaPopoverDraw::drawRect(const kit::Rect& dirty) {
  kit::View::drawRect(dirty);
  // The drawing of the moment: the one the popover was made with may have closed since.
  thePDDBPopover = tool != nullptr ? tool->db() : nullptr;
  const CPortaDefaults block = tmpDefaultsPopover;
  DrawOpeningPreview(
      *this, dirty, thePDDBPopover, PortaPopoverOpeningWidth(block),
      [&block](PDDB* db, const PDUnitRecord& units, PDObject& G, PDObject& M, PDObject& S,
               const PDAttributeRec& wall, const PDTPoint<double>& p1, const PDTPoint<double>& p2,
               PDTPoint<double>& p3, PDTPoint<double>& p4) {
        CreaPorta(db, block, 0, G, units, p1, p2, p3, p4, false);
        if (block.TipoMezzeria != 0) {
          CreaLineaDiMezzeria(db, block, M, units, p1, p2, p3, p4, false, true);
        }
        CreaSguincio(db, block, S, units, wall, p1, p2, p3, p4, 0, false);
        AggiungiLineeMuro(db, G, units, p1, p2, p3, p4);
      });
}
