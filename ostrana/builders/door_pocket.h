// The pocket door: its leaves slid into the wall, and the recess in the wall that holds them.
#pragma once

#include "ostrana/builders/door_kinds.h"

// The leaves, drawn straight and shifted two thirds of their width into the recess beside the
// jamb the quadrant names (both jambs with two leaves).
void CreaPortaScomparsa(PieceList& out, const CPortaDefaults& block, const DoorOpening& opening);

// The recess outline and the plain jamb line, in the wall's look (`out` made with the wall
// attributes), for the opening a, b (wall line 1) and c, d across: the leaf band widened by a
// 0.2 mm sheet gap on both sides and moved beside the jamb, or beside both with two leaves. Each
// recess runs into the wall as deep as the leaf that slides into it is wide.
void CreaIncavoPortaAScomparsa(PieceList& out, const CPortaDefaults& block,
                               const DoorOpening& opening);
