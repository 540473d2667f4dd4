// Drawing the window preview with the window symbol builders.
#include "ostrana/popovers/finestra_popover_draw.h"

#include <algorithm>

#include "host/sdk/drawing_tool.h"
#include "ostrana/builders/centre_line.h"
#include "ostrana/builders/wall_cut.h"
#include "ostrana/builders/window_symbol.h"
#include "ostrana/popovers/finestra_popover.h"
#include "ostrana/popovers/opening_preview.h"

void FinestraPopoverDraw::drawRect(const kit::Rect& dirty) {
  kit::View::drawRect(dirty);
  // The drawing of the moment: the one the popover was made with may have closed since.
  thePDDBFPopover = tool != nullptr ? tool->db() : nullptr;
  CFinestraDefaults block = tmpDefaultsFPopover;
  // Zero or negative counts are stored as typed; the preview shows at least one leaf.
  block.NumAnteF = std::max(block.NumAnteF, 1);
  DrawOpeningPreview(
      *this, dirty, thePDDBFPopover, block.LarghezzaF,
      [&block](PDDB* db, const PDUnitRecord& units, PDObject& G, PDObject& M, PDObject& S,
               const PDAttributeRec& wall, const PDTPoint<double>& p1, const PDTPoint<double>& p2,
               PDTPoint<double>& p3, PDTPoint<double>& p4) {
        CreaFinestra(db, block, 0, G, units, p1, p2, p3, p4, false);
        if (block.TipoMezzeriaF != 0) {
          CreaLineaDiMezzeriaFinestra(db, block, M, units, p1, p2, p3, p4, false, true);
        }
        CreaSguincioFinestra(db, block, S, units, wall, p1, p2, p3, p4, 0, false);
        AggiungiLineeMuroFinestra(db, G, units, p1, p2, p3, p4);
      });
}
