// The window symbol, its frame and glass, and the window's jambs: the builders the window tool
// and its popover's preview call. Arguments and the meaning of the result are the door's
// (ostrana/builders/door_symbol.h), on the window block.
#pragma once

#include "host/sdk/attributes.h"
#include "host/sdk/object.h"
#include "host/sdk/units.h"
#include "ostrana/builders/piece_list.h"
#include "ostrana/settings_blocks.h"

class PDDB;

// Fills the window group: flush lines and sills (TipoSogliaF), reveals (TipoMazzettaF), and the
// frame and glass inside the splay when there is one. The quadrant does not change the symbol.
bool CreaFinestra(PDDB* db, CFinestraDefaults block, int quadrant, PDObject& group,
                  PDUnitRecord units, const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                  const PDTPoint<double>& p3, const PDTPoint<double>& p4, bool atScaleOne);

// Fills the group with the frame, posts and glass of the opening P1, P2 (wall line 1) and P3, P4
// across, given in the builder's frame (P1-P2 along +h).
bool CreaLaFinestra(CFinestraDefaults block, PDObject& group, PDUnitRecord units,
                    const PDTPoint<double>& P1, const PDTPoint<double>& P2,
                    const PDTPoint<double>& P3, const PDTPoint<double>& P4, bool atScaleOne);

// The same frame and glass appended to a piece list with lengths already divided by `sc`.
// The band runs along the wall's middle between the reveals; n leaves (NumAnteF) part it with
// n + 1 posts of the frame's thickness, or with n cross lines on a glass band without a frame.
// A stored count above kMostPanes is logged once, when first built.
void AddWindowGlazing(PieceList& out, const CFinestraDefaults& block, double sc,
                      const PDTPoint<double>& P1, const PDTPoint<double>& P2,
                      const PDTPoint<double>& P3, const PDTPoint<double>& P4);

// The most panes a window draws: far beyond any real window, few enough that one built on every
// mouse move stays quick.
inline constexpr int kMostPanes = 400;

// The leaf count drawn for a stored count n over a clear length `length` with frame thickness
// `frame` (0 or less: no frame): at least 1, at most kMostPanes, and no more than leaves each
// keeping a pane of at least one drawing unit between its posts.
int VisibleLeafCount(int n, double length, double frame);

// One glass leaf: a white rectangle p1-p3 when the glass has thickness, else the line p1-p2. The
// hinge is not used. Nothing in the suite calls it.
bool CreaAntaFinestra(CFinestraDefaults block, int hinge, PDObject& group, PDUnitRecord units,
                      const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                      const PDTPoint<double>& p3, const PDTPoint<double>& p4, bool atScaleOne);

// The window's jambs: the door's jamb lines and splay (a window has no pocket recess); the
// quadrant has no effect.
bool CreaSguincioFinestra(PDDB* db, CFinestraDefaults block, PDObject& group, PDUnitRecord units,
                          const PDAttributeRec& wall, const PDTPoint<double>& p1,
                          const PDTPoint<double>& p2, PDTPoint<double>& p3, PDTPoint<double>& p4,
                          int quadrant, bool atScaleOne);
