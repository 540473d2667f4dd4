// The one run of steps that draws an opening's symbol and its jambs, for the door and the window
// alike; what fills the opening (leaves or glazing) and what lines a jamb (plain or a pocket
// recess) are handed in.
#pragma once

#include <functional>

#include "host/sdk/attributes.h"
#include "host/sdk/object.h"
#include "ostrana/builders/opening_frame.h"
#include "ostrana/builders/piece_list.h"

class PDDB;

// Fills the opening p1, p2, q3, q4 (builder's frame, q3 and q4 the inner corners across).
using OpeningFill =
    std::function<void(PieceList& out, const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                       const PDTPoint<double>& q3, const PDTPoint<double>& q4)>;
// Lines the jambs of the opening a, b, c, d (builder's frame) in place of the two plain jamb
// lines a-c and b-d.
using JambRecess =
    std::function<void(PieceList& out, const PDTPoint<double>& a, const PDTPoint<double>& b,
                       const PDTPoint<double>& c, const PDTPoint<double>& d)>;

// Flush lines, sills and reveals, then `fill`, all turned back onto the wall and appended to
// `group` (which takes the current tool's attributes itself). False, and the group untouched,
// when any coordinate would not be finite.
bool CreaApertura(PDDB* db, const OpeningSettings& settings, const OpeningFill& fill,
                  PDObject& group, const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                  const PDTPoint<double>& p3, const PDTPoint<double>& p4);

// The jamb lines in the wall's look: plain (or `recess` when given) without a splay, the splay's
// steps with one, none for an unknown splay code. p3 and p4 become the splay's outer wall-2
// corners (unchanged without a splay). False, with the group, p3 and p4 untouched, when any
// coordinate would not be finite.
bool CreaStipiti(PDDB* db, const OpeningSettings& settings, const JambRecess& recess,
                 PDObject& group, const PDAttributeRec& wall, const PDTPoint<double>& p1,
                 const PDTPoint<double>& p2, PDTPoint<double>& p3, PDTPoint<double>& p4);
