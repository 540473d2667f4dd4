// Placing an opening's jambs on a wall drawn as two face lines: the first jamb at a distance from
// an end of wall line 1 (rounded to the grid, typed, or free with Command held), the second at a
// distance from the first or at a fixed width, each dropped across onto wall line 2.
//
// The functions run inside a tool's createObjects on every mouse move. They read and write the
// shared distances (shared_distances.h), switch the drawing's grid snap off while they run and
// restore it on every path out, add guides to the tool and append the ruler's tip to `list`
// (a copy that shares the caller's preview). They return false, with the error sound and with
// the corners and the guides as they were, when the two lines are not the faces of one wall: one
// runs across the other or is empty, they face each other over less than kMinFacingLength, they
// stand further from parallel than kMaxFaceTaper, or they cross where they face each other. The
// caller then has no opening to draw or cut.
#pragma once

#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"

// The first jamb p1, and p3 across from it, for jambs placed by clicks. The distance is measured
// from the reference end of wall line 1, which the mouse chooses by passing beyond an end; the
// reset flag (the caller's "new opening") measures from the first end again and is cleared.
// Below the minimum wall distance p1 is held at that distance and the stored one stays.
bool GetPosizioneDaMuroInterattiva(CPDDrawingTool* tool, PDObjectList list,
                                   const PDObjectSpec& muro1, const PDObjectSpec& muro2,
                                   PDTPoint<double> mouse, PDTPoint<double>& p1,
                                   PDTPoint<double>& p3, double distanzaMinima, bool& reset);

// Both jambs for an opening of fixed width `larghezza`: p1 as above (its own reference end, kept
// from one opening to the next: the reset flag is not read), p2 the width further toward the far
// end, held within the wall by moving p1 back; p3 and p4 across from them. With Command held a
// typed distance is not applied.
bool GetPosizioneDaMuroFissa(CPDDrawingTool* tool, PDObjectList list, const PDObjectSpec& muro1,
                             const PDObjectSpec& muro2, double larghezza, PDTPoint<double> mouse,
                             PDTPoint<double>& p1, PDTPoint<double>& p2, PDTPoint<double>& p3,
                             PDTPoint<double>& p4, double distanzaMinima, bool& reset);

// The second jamb p2, and p4 across from it, for jambs placed by clicks; p1 and p3 come from the
// first jamb. The width runs from p1 toward the mouse's side; there is no minimum width. The
// reset flag is cleared.
bool GetPosizioneDaMazzetta(CPDDrawingTool* tool, PDObjectList list, const PDObjectSpec& muro1,
                            const PDObjectSpec& muro2, PDTPoint<double> mouse, PDTPoint<double>& p1,
                            PDTPoint<double>& p2, PDTPoint<double>& p3, PDTPoint<double>& p4,
                            bool& reset);

// For a click: p1 on wall line 1 under the click, measured from the end on the click's side
// (grid-rounded unless Command is held, at least distanzaMinima), and p3 across from it. False,
// with the error sound and p1 and p3 as they were, when the lines are not the faces of one wall
// (as above). Adds no guides and stores no distance.
bool InserisciSpazioInterattivo(CPDDrawingTool* tool, const PDObjectSpec& muro1,
                                const PDObjectSpec& muro2, PDTPoint<double> click,
                                PDTPoint<double>& p1, PDTPoint<double>& p3, double distanzaMinima);

// Both first-jamb functions measure from the first end of wall line 1 again (their numbase flags
// back to false), as at the plug-in's start.
void ResetNumbase();
