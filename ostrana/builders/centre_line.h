// The opening's centre line across the wall, with its optional size label (the opening's width
// and height), for the door and the window alike.
#pragma once

#include "host/sdk/object.h"
#include "host/sdk/units.h"
#include "ostrana/settings_blocks.h"

class PDDB;

// Fills the centre-line group: for tipo 1 a line from the middle of p1-p2 to the middle of p3-p4,
// lengthened at each end by half of H (the larger of 400 mm at the drawing's scale and the line's
// length); for tipo 2 that line lengthened by the label's width too, with the red label (width
// over `altezza`, the height, a real size) at the p1-p2 end or, with flip false, at the other
// end; any other tipo adds nothing. Always at the drawing's scale. The tool's attributes.
// Returns false, the group untouched, when some coordinate would not be finite.
bool CreaMezzeria(PDDB* db, int tipo, double altezza, PDObject& group, PDUnitRecord units,
                  const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                  const PDTPoint<double>& p3, const PDTPoint<double>& p4, bool flip);

// True when the size label stands at the p1-p2 end of the centre line (unless flipped), false
// when at the p3-p4 end: the end on wall line 1's side when p3 lies on the +v side of p1-p2 laid
// along +h, else the other. A tool that lets a click choose the label's side tests the click
// against this end.
bool LabelAtFirstFace(const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                      const PDTPoint<double>& p3);

// The door's centre line, on TipoMezzeria and Altezza. The last argument is not used.
bool CreaLineaDiMezzeria(PDDB* db, CPortaDefaults block, PDObject& group, PDUnitRecord units,
                         const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                         const PDTPoint<double>& p3, const PDTPoint<double>& p4, bool flip,
                         bool unused);
// The window's, on TipoMezzeriaF and AltezzaF.
bool CreaLineaDiMezzeriaFinestra(PDDB* db, CFinestraDefaults block, PDObject& group,
                                 PDUnitRecord units, const PDTPoint<double>& p1,
                                 const PDTPoint<double>& p2, const PDTPoint<double>& p3,
                                 const PDTPoint<double>& p4, bool flip, bool unused);
