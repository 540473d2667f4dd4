// The wall faces of an opening that the door and the window draw alike: flush lines and sills by
// the flush-line and sill code, and the simple or compound jamb reveals.
#pragma once

#include "ostrana/builders/opening_frame.h"
#include "ostrana/builders/piece_list.h"

// Flush lines p1-p2 and p3-p4 (the splayed p3, p4) and the sill trays standing out of either face
// by the sill depth, as the code's digits select.
void AddFlushLinesAndSills(PieceList& out, const OpeningFrame& frame, const Splay& splay,
                           const OpeningSettings& settings);

// The jamb reveals, cut into each jamb by the reveal depth toward the opening: simple (kind 1),
// compound (kind 2) or none.
void AddReveals(PieceList& out, const OpeningFrame& frame, const Splay& splay,
                const OpeningSettings& settings);
