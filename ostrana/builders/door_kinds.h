// The leaves of the four door kinds, one builder each, and the table that picks one by the door
// kind code. All work in the builder's frame, on p1, p2 (wall line 1) and the inner corners q3,
// q4 across from them, and append to a piece list in the current tool's look.
#pragma once

#include <utility>

#include "host/sdk/geometry.h"
#include "ostrana/builders/door_leaf.h"
#include "ostrana/builders/piece_list.h"
#include "ostrana/settings_blocks.h"

// The opening as the door kinds see it. The quadrant: 0 and 1 open toward the p1-p2 face, 2 and
// 3 toward the p3-p4 face; 0 and 2 hinge at p1, 1 and 3 at p2.
struct DoorOpening {
  PDTPoint<double> p1, p2, q3, q4;
  int quadrant = 0;
  double sc = 1.0;
};

// The rebate that shortens the leaves at each end: the reveal depth when there is a reveal.
double DoorRebate(const CPortaDefaults& block, double sc);
// The leaf band of the opening (ostrana/builders/door_leaf.h) for the block's rebate and leaf
// thickness.
LeafBand DoorBandOf(const CPortaDefaults& block, const DoorOpening& opening);

// The widths (w1, w2) of two leaves: the fixed widths less the rebate in fixed insertion, else
// half the leaf band each (the opening less a rebate at each jamb), meeting at its middle.
std::pair<double, double> LeafWidths(const CPortaDefaults& block, const DoorOpening& opening);
// Where two leaves meet: w1 past the band's start for quadrants 0 and 2 (the leaf of width w1 at
// p1), w2 for 1 and 3 (the leaf of width w1 at p2).
double SplitPoint(double h0, std::pair<double, double> widths, int quadrant);

// Hinged door: one leaf hinged as the quadrant says, or two leaves hinged at both jambs.
void CreaPortaNormale(PieceList& out, const CPortaDefaults& block, const DoorOpening& opening);
// Folding door: each leaf folds in two equal halves that stay joined at their shared edge.
void CreaPortaLibro(PieceList& out, const CPortaDefaults& block, const DoorOpening& opening);
// Sliding door: one straight leaf across the opening, outside one face.
void CreaPortaScorrimento(PieceList& out, const CPortaDefaults& block, const DoorOpening& opening);

// The leaves of door kind `tipoPorta` (1 hinged, 2 folding, 3 pocket, 4 sliding); any other code
// is a bare opening and adds nothing.
void CreaTipoPorta(PieceList& out, const CPortaDefaults& block, const DoorOpening& opening);
