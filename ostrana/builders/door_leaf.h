// One door leaf with its swing arc, and the band in the wall's middle where the leaves lie.
#pragma once

#include "host/sdk/geometry.h"
#include "ostrana/builders/piece_list.h"
#include "ostrana/settings_blocks.h"

// The band the leaves fill, in the builder's frame: from h0 to hE along the wall's middle, its
// A edge (at vA) toward wall line 1 and its B edge (at vB) toward wall line 2; one line when the
// leaf has no thickness. s is the opening's side sign.
struct LeafBand {
  double h0 = 0, hE = 0;
  double vA = 0, vB = 0;
  double s = 1.0;

  PDTPoint<double> A(double h) const { return {vA, h}; }
  PDTPoint<double> B(double h) const { return {vB, h}; }
};

// The band of the opening p1, p2 (wall line 1) and q3, q4 (their inner corners across), shortened
// by the rebate R at each end and T thick.
LeafBand LeafBandOf(const PDTPoint<double>& p1, const PDTPoint<double>& p2,
                    const PDTPoint<double>& q3, const PDTPoint<double>& q4, double rebate,
                    double thickness);

// The corners of one leaf: c1, c2 along the edge toward wall line 1 (from the leaf's start to its
// end), c3, c4 along the edge toward wall line 2.
struct LeafCorners {
  PDTPoint<double> c1, c2, c3, c4;
};
// The leaf of the band between h = from and h = to.
LeafCorners LeafBetween(const LeafBand& band, double from, double to);

// The angle by which CreaAnta turns a leaf with this hinge (0 about c1, 1 about c2, 2 about c3,
// 3 about c4; any other code: 0), and the corner it turns about.
double LeafTurn(int hinge, double s, double angolo);
PDTPoint<double> LeafPivot(int hinge, const LeafCorners& leaf);

// One leaf: a white rectangle c1-c4 when the block's leaf thickness (divided by sc) is above 0,
// else the line c1-c2, turned open by Angolo about its hinge corner, then, for a hinged door
// (TipoPorta 1) with ArcoPorta 1 and a hinge 0 to 3, the swing arc centred on the hinge corner
// with the leaf's length as radius. s is the opening's side sign (q3 against p1), not read from
// the corners: a leaf without thickness has c3 on c1 and would always turn as if s were +1.
void CreaAnta(PieceList& out, const CPortaDefaults& block, int hinge, double sc,
              const LeafCorners& leaf, double s);
