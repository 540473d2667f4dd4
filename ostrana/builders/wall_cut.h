// The wall cut of an opening at commit, and the wall stubs of the options popovers' previews.
#pragma once

#include "host/sdk/drawing.h"
#include "host/sdk/units.h"

// Replaces the two wall lines by the four pieces that stop at the opening: nearA-a1 and a2-farA
// on wall A (its end nearer a1, a tie going to its first point, and the other end), nearB-a3 and
// a4-farB on wall B, each with the attributes of the wall it was cut from, appended to `result`
// (shared with the caller, who hands them to the host) in that order. Wall A and wall B are deleted
// from the drawing as one undoable step. Returns false and changes nothing (no piece, no deletion)
// when a wall handle is invalid, the drawing is missing, or a piece would not be finite.
bool TagliaLinee(PDDB* db, PDObjectList result, const PDObjectSpec& wallA,
                 const PDObjectSpec& wallB, const PDTPoint<double>& a1, const PDTPoint<double>& a2,
                 const PDTPoint<double>& a3, const PDTPoint<double>& a4);
// The window's wall cut: the door's.
bool TagliaLineeFinestra(PDDB* db, PDObjectList result, const PDObjectSpec& wallA,
                         const PDObjectSpec& wallB, const PDTPoint<double>& a1,
                         const PDTPoint<double>& a2, const PDTPoint<double>& a3,
                         const PDTPoint<double>& a4);

// Appends four wall stubs of pen width 2 around the opening p1..p4 (a preview's horizontal
// wall): wall line 2 runs on 500 mm at the drawing's scale past p3 and p4, and wall line 1 as far.
// False, the group untouched, when a coordinate would not be finite.
bool AggiungiLineeMuro(PDDB* db, PDObject& group, PDUnitRecord units, const PDTPoint<double>& p1,
                       const PDTPoint<double>& p2, const PDTPoint<double>& p3,
                       const PDTPoint<double>& p4);
// The window preview's wall stubs: the door's.
bool AggiungiLineeMuroFinestra(PDDB* db, PDObject& group, PDUnitRecord units,
                               const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                               const PDTPoint<double>& p3, const PDTPoint<double>& p4);
