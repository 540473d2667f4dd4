// The door symbol and the door's jambs: the builders the door tool and its popover's preview call
// with the corners of an opening.
//
// Common arguments: the drawing (used for turns), the door block by value, the group to fill (a
// group object the caller made; what it holds stays, so build each group once), the drawing's
// units (lengths of the block are real sizes, divided by the units' scale, or by 1.0 when
// atScaleOne is set), and the corners p1, p2 (first and second jamb on wall line 1) and p3, p4
// (the points opposite them on wall line 2), as (v, h).
//
// Each returns true when its pieces were appended (possibly none, for codes that draw nothing).
// False means some coordinate would not have been finite (a scale so small that a length
// overflows, a non-finite corner): nothing was appended and nothing changed, and the caller draws
// nothing, commits nothing and plays the error sound.
#pragma once

#include "host/sdk/attributes.h"
#include "host/sdk/object.h"
#include "host/sdk/units.h"
#include "ostrana/settings_blocks.h"

class PDDB;

// Fills the door group: flush lines and sills (TipoSoglia), jamb reveals (TipoMazzetta) and the
// leaves of door kind TipoPorta in `quadrant` (0 and 1 open toward the p1-p2 face, 2 and 3 toward
// p3-p4; 0 and 2 hinge at p1, 1 and 3 at p2), all in the current tool's attributes, inside the
// splay when there is one.
bool CreaPorta(PDDB* db, CPortaDefaults block, int quadrant, PDObject& group, PDUnitRecord units,
               const PDTPoint<double>& p1, const PDTPoint<double>& p2, const PDTPoint<double>& p3,
               const PDTPoint<double>& p4, bool atScaleOne);

// Fills the jamb group in the wall's attributes: the jamb lines p1-p3 and p2-p4, the splay's
// steps (TipoSguincio 1 straight, 2 inclined), or a pocket door's recess. With a splay p3 and p4
// become the wall-2 corners at the splay's outer ends, where the caller cuts wall line 2.
bool CreaSguincio(PDDB* db, CPortaDefaults block, PDObject& group, PDUnitRecord units,
                  const PDAttributeRec& wall, const PDTPoint<double>& p1,
                  const PDTPoint<double>& p2, PDTPoint<double>& p3, PDTPoint<double>& p4,
                  int quadrant, bool atScaleOne);
